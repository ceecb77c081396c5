// The classes that layout files may name, and the reader of those files; docs/layouts.md has the format.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/layout/LayoutAttributes.h"

namespace tarvo {

class LayoutFiles;

class LayoutLibrary final : public Service<LayoutLibrary> {
public:
    LayoutLibrary();
    ~LayoutLibrary() override;
    bool init() override;

    // Lets files name the class, by its own name. Adding a name again changes nothing.
    template <std::derived_from<Node> T>
    void addClass() {
        addLoader(unqualifiedName(typeid(T)), []() -> Node* { return create<T>(); });
    }

    // `apply` sees every node that is a T, subclasses included, after those added earlier.
    template <std::derived_from<Node> T>
    void addAttributes(void (*apply)(T&, LayoutAttributes&)) {
        m_appliers.push_back([apply](Node& node, LayoutAttributes& attributes) {
            if (T* typed = as<T>(&node)) apply(*typed, attributes);
        });
    }

    // The file's root node; null, after one log line, when the file is missing or malformed.
    // ".ulay" may be left off. Relative sizes and positions of the root refer to `parentSize`.
    Node* read(std::string_view file, Object* owner, Size parentSize);
    // Reads files anew from now on, as after an update.
    void forgetFiles();

private:
    class Reading;
    using Loader = Node* (*)();

    void addLoader(const std::string& className, Loader loader);

    std::map<std::string, Loader, std::less<>> m_loaders;
    std::vector<std::function<void(Node&, LayoutAttributes&)>> m_appliers;
    std::unique_ptr<LayoutFiles> m_files;
};

}  // namespace tarvo
