/*
 * Gives a test a directory of its own that lasts as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new empty directory that is removed with its contents.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string name = std::filesystem::temp_directory_path() / "vantrell-XXXXXX";
        // Replaces the X's in place, so name then holds the real path.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        path = name;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        // The overload with an error code does not throw on failure, as suits a destructor.
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    std::filesystem::path path;
};
