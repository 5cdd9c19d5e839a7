#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class HttpStatus { Ok = 200, NotModified = 304, BadRequest = 400, Forbidden = 403, NotFound = 404, Error = 500 };

/// The published folder. It maps URLs to its files, and to nothing outside it.
class CWebRoot {
public:
    struct TTarget {
        HttpStatus status;

        /// Of the name that was asked for, in lower case and without the dot.
        std::string extension;

        /// With HttpStatus::Ok, a regular file beneath the root. The path holds no links.
        std::string file;
    };

    /// The folder need not exist yet. Throws a CSystemError when none is named.
    CWebRoot(const std::filesystem::path& folder, std::string_view defaultDocument);

    TTarget Map(std::string_view url) const;

private:
    TTarget MapFile(const std::string& path) const;
    bool Holds(const std::string& realPath) const;

    std::string m_folder; ///< without a "/" at its end
    std::string m_defaultDocument;
};
