/*
 * Gives each picture name a small number, so that a Picture is only an index into one shared table
 * of records. The file is located when a name is first used, its size read when first asked for.
 */
#include "engine/content/picture.h"

#include <array>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/content.h"

namespace engine {
namespace {

struct PictureRecord {
    std::string name;
    std::filesystem::path file;
    Vec2 size{0};
};

/// Every picture named so far, by id. The first record stands for no picture.
std::deque<PictureRecord>& pictureRecords() {
    // A deque keeps its elements in place as it grows at the end, so references to records and
    // views of their names stay valid.
    static std::deque<PictureRecord> records(1);
    return records;
}

std::filesystem::path locatePicture(const std::string& name) {
    constexpr std::string_view flags = "flags/";
    const std::string baked = "art/" + name + ".png";
    // Baked art takes precedence; only a flag without any is sought in the system's folder.
    if (name.starts_with(flags) && !content::exists(baked)) {
        std::filesystem::path flag = "/usr/share/iso-flags-png-320x240/" + name.substr(flags.size()) + ".png";
        if (std::filesystem::exists(flag)) return flag;
    }
    return content::locate(baked);
}

/// A PNG file gives its width and height in bytes 16 to 23, so nothing need be decoded.
Vec2 readPngSize(const std::filesystem::path& file) {
    std::array<unsigned char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size())) {
        throw std::runtime_error("cannot read the picture " + file.string());
    }
    // The numbers are big-endian and their lower two bytes suffice up to 65535: bytes 1 and 64
    // make 320.
    return {header[18] << 8 | header[19], header[22] << 8 | header[23]};
}

}  // namespace

Picture::Picture(std::string_view name) {
    static std::unordered_map<std::string_view, int> ids{{"", 0}};
    if (const auto known = ids.find(name); known != ids.end()) {
        id_ = known->second;
        return;
    }
    auto& records = pictureRecords();
    // The file is located before anything is stored, so a name that throws leaves no record.
    records.push_back({std::string(name), locatePicture(std::string(name))});
    id_ = static_cast<int>(records.size()) - 1;
    // The key must view the record's own name, as the caller's text may not outlive this call.
    ids.emplace(records.back().name, id_);
}

const std::string& Picture::name() const { return pictureRecords()[id_].name; }

const std::filesystem::path& Picture::file() const { return pictureRecords()[id_].file; }

Vec2 Picture::size() const {
    PictureRecord& record = pictureRecords()[id_];
    if (id_ != 0 && record.size.x == 0) record.size = readPngSize(record.file);
    return record.size;
}

}  // namespace engine
