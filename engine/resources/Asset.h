#pragma once

#include <string>
#include <string_view>

namespace engine {

// Something loaded from the resources: a text, a texture, a clip, a template.
// Assets are shared (std::shared_ptr) and read-only once loaded. Unloading marks
// an asset destroyed, so a holder that cached it knows to load it again.
class Asset {
public:
    virtual ~Asset();
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // Where it was loaded from: a resource path, or a file name inside a package.
    const std::string& path() const { return m_path; }
    // The last part of the path without extension: "Props/1铁门1" -> "1铁门1".
    const std::string& name() const { return m_name; }
    bool IsDestroyed() const { return m_destroyed; }

protected:
    explicit Asset(std::string_view path);

private:
    friend class Resources;
    void MarkDestroyed() { m_destroyed = true; }

    std::string m_path;
    std::string m_name;
    bool m_destroyed = false;
};

}  // namespace engine
