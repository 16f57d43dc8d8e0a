/*
 * Turns the saved values into one XML text and back. The list from fields() drives both
 * directions: writing puts down one attribute for each field, and reading matches attributes to
 * fields by position, not by name. Reading checks the whole document before it returns anything,
 * so restore gets either a full set of values or none, and a bad document changes nothing on the
 * device.
 */
#include "services/cloud_document.h"

#include "core/encrypted_player_prefs.h"
#include "core/stage_table.h"
#include "engine/base/text.h"
#include "hangar/grade_skills.h"
#include "services/cloud_fields.h"

#include <fmt/format.h>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace cloud {
namespace {

using Value = Values::value_type;

/// The grade that a craft has before anything is saved for it; 0 for any other key.
int startingGrade(std::string_view key) {
    // For playerGrade3 the number 3 gives startGrade(2), as the argument counts from 0. The key
    // playerGradePlus1 passes the prefix test too, but "Plus1" is no number, so the result is 0.
    if (!key.starts_with("playerGrade") && !key.starts_with("droneGrade")) return 0;
    const auto craft = engine::parseInt(key.substr(key.find("Grade") + 5));
    return craft ? startGrade(*craft - 1) : 0;
}

std::string textOf(const Field& field, engine::DateTime moment) {
    if (field.key == "beginnerTime" && !Prefs::HasKey(field.key)) return moment.format();
    if (field.type == Type::String) return Prefs::GetString(field.key);
    if (field.type == Type::Float) return fmt::to_string(Prefs::GetFloat(field.key));
    const int value = Prefs::GetInt(field.key);
    return std::to_string(value != 0 ? value : startingGrade(field.key));
}

std::optional<Value> valueOf(const Field& field, std::string text) {
    if (field.type == Type::String) return text;
    if (field.type == Type::Float) {
        // Grouping commas go first, so "1,250.5" reads as 1250.5.
        std::erase(text, ',');
        const auto number = engine::parseFloat(text);
        if (!number || !std::isfinite(*number)) return std::nullopt;
        return *number;
    }
    constexpr int fullEnergy = 100;
    const auto number = engine::parseInt(text);
    if (!number) return std::nullopt;
    // Filling up gives an old document without energy a "0", which becomes 100 here. An energy
    // that was really saved as 0 comes back as 100 too.
    return field.key == "energy" && *number == 0 ? fullEnergy : *number;
}

void saveValue(const std::string& key, int value) { Prefs::SetInt(key, value); }
void saveValue(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void saveValue(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }

}  // namespace

std::string writeDocument(engine::DateTime moment) {
    pugi::xml_document document;
    pugi::xml_node save = document.append_child("ROOT").append_child("Save");
    for (const Field& field : fields()) save.append_attribute(field.attribute.c_str()) = textOf(field, moment).c_str();

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

std::optional<Values> readDocument(std::string_view text, int fillUpTo) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    pugi::xml_node save =
        document.find_node([](pugi::xml_node node) { return node.name() == std::string_view("Save"); });
    if (!save) return std::nullopt;

    // With 600 attributes and a fillUpTo of 640, Id600 to Id639 are added. The target must not
    // fall below the number of fields, or a short document runs out of attributes, and the empty
    // text of a missing one is no number.
    for (auto count = std::distance(save.attributes_begin(), save.attributes_end()); count < fillUpTo; ++count) {
        save.append_attribute(fmt::format("Id{}", count).c_str()) = "0";
    }

    Values values;
    pugi::xml_attribute attribute = save.first_attribute();
    for (const Field& field : fields()) {
        const std::optional<Value> value = valueOf(field, attribute.value());
        if (!value) return std::nullopt;
        values.push_back(*value);
        attribute = attribute.next_attribute();
    }
    return values;
}

void restore(const Values& values) {
    // This loop must come before the star check below, which reads the value just restored.
    for (std::size_t position = 0; position < values.size(); ++position) {
        std::visit([&](const auto& value) { saveValue(fields().at(position).key, value); }, values[position]);
    }
    // The special missions open with stage 20; before that they have no results.
    if (Prefs::GetInt(stages::starsKey(20)) != 0) return;
    for (int mission = 1; mission <= 4; ++mission) Prefs::DeleteKey(fmt::format("sMissionResult_{}", mission));
}

}  // namespace cloud
