#pragma once

#include <cstdlib>
#include <filesystem>

// Where the tests find the built content database and the committed sources.
inline std::filesystem::path sourceDir() {
    return VELMORANTH_SOURCE_DIR;
}

inline std::filesystem::path committedResources() {
    return sourceDir() / "Velmoranth" / "resources";
}

inline std::filesystem::path builtResources() {
    const char* resources = std::getenv("VELMORANTH_RESOURCES");
    return resources ? std::filesystem::path(resources) : std::filesystem::path();
}
