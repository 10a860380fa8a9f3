#pragma once

namespace vl {

// A table or column name. Names are compile-time constants of our own code,
// checked here to be plain words, so they can be quoted into SQL text safely;
// values never take this road (they are bound as parameters).
class SqlIdentifier {
public:
    consteval SqlIdentifier(const char* name) : m_name(name) {
        if (name[0] == '\0')
            throw "an SQL identifier must not be empty";
        for (const char* c = name; *c; ++c) {
            const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                               *c == '_';
            if (!plain)
                throw "an SQL identifier may hold only letters, digits and '_'";
        }
    }

    constexpr const char* name() const { return m_name; }

private:
    const char* m_name;
};

}  // namespace vl
