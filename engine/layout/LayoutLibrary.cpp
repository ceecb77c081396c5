#include "engine/layout/LayoutLibrary.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/LayoutFiles.h"
#include "engine/layout/LayoutLayer.h"
#include "engine/layout/StandardClasses.h"
#include "engine/resources/FrameCache.h"

namespace tarvo {
namespace {

constexpr std::string_view kExtension = ".ulay";
// Bounds on includes, against a file that includes itself once or many times over.
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxNodes = 20'000;

using Attributes = std::vector<LayoutAttribute>;

bool addressesTheIncludingFile(const LayoutAttribute& attribute) {
    return attribute.name == "file" || attribute.name == "member" || attribute.name == "ownerMember";
}

}  // namespace

// One read of a file, with the files that it includes.
class LayoutLibrary::Reading {
public:
    Reading(LayoutLibrary& library, Object* owner) : m_library(library), m_owner(owner) {}

    Node* readFile(std::string_view name, Size parentSize, const Attributes& overrides, int depth) {
        Document document{std::string(name), depth};
        if (!name.ends_with(kExtension)) document.file += kExtension;
        const LayoutElement* root = m_library.m_files->find(document.file);
        if (!root) return nullptr;
        Log::debug("layout {}", document.file);
        Attributes attributes = root->attributes;
        overlay(attributes, overrides);
        return build(document, *root, attributes, parentSize);
    }

private:
    struct Document {
        std::string file;
        int depth;
        std::optional<Binder> root;
    };

    Node* build(Document& document, const LayoutElement& element, const Attributes& own, Size parentSize) {
        if (++m_nodeCount > kMaxNodes) return fail(document, element, "is one node too many");
        if (element.className == "Include") return include(document, element, own, parentSize);

        const auto loader = m_library.m_loaders.find(element.className);
        Node* node = loader == m_library.m_loaders.end() ? nullptr : loader->second();
        if (!node) return fail(document, element, "is no class that can be made");
        const bool isRoot = !document.root;
        if (isRoot) document.root.emplace(node);

        LayoutAttributes attributes(own, parentSize);
        loadSheets(attributes);
        resolveHandler(document, *node, attributes);
        for (const auto& apply : m_library.m_appliers) apply(*node, attributes);
        bindMembers(document, *node, attributes);
        if (const std::string problem = attributes.problem(); !problem.empty()) {
            return fail(document, element, problem);
        }
        if (!addChildren(document, element, *node)) return nullptr;

        // A class whose members are missing would crash on them; better no screen than that.
        if (isRoot && !document.root->expectAllBound(document.file)) return nullptr;
        if (auto* layer = as<LayoutLayer>(node)) layer->onLayoutLoaded();
        return node;
    }

    Node* include(Document& document, const LayoutElement& element, const Attributes& own, Size parentSize) {
        LayoutAttributes attributes(own, parentSize);
        const std::string* file = attributes.text("file");
        if (!file) return fail(document, element, "names no file");
        if (document.depth == kMaxIncludeDepth) return fail(document, element, "is nested too deeply");

        Attributes overrides = own;
        std::erase_if(overrides, addressesTheIncludingFile);
        Node* node = readFile(*file, parentSize, overrides, document.depth + 1);
        if (!node) return nullptr;
        if (!document.root) document.root.emplace(nullptr);
        bindMembers(document, *node, attributes);
        return addChildren(document, element, *node) ? node : nullptr;
    }

    bool addChildren(Document& document, const LayoutElement& element, Node& node) {
        for (const LayoutElement& child : element.children) {
            Node* built = build(document, child, child.attributes, node.size());
            if (!built) return false;
            node.addChild(built);
        }
        return true;
    }

    static void loadSheets(LayoutAttributes& attributes) {
        const std::string* sheets = attributes.text("sheets");
        for (const std::string& sheet : splitText(sheets ? *sheets : "", " ")) {
            if (!sheet.empty()) FrameCache::shared().addSheet(sheet);
        }
    }

    void resolveHandler(Document& document, Node& node, LayoutAttributes& attributes) {
        const auto resolve = [&](std::string_view attribute, const Binder& target) {
            const std::string* name = attributes.text(attribute);
            if (!name) return;
            node.addName(*name);
            attributes.setHandler(target.handler(*name));
            if (!attributes.handler()) Log::warning("{}: nothing handles {}", document.file, *name);
        };
        resolve("handler", *document.root);
        resolve("ownerHandler", m_owner);
    }

    void bindMembers(Document& document, Node& node, LayoutAttributes& attributes) {
        const auto bind = [&](std::string_view attribute, Binder& target) {
            const std::string* name = attributes.text(attribute);
            if (!name) return;
            node.addName(*name);
            target.assign(*name, node);
        };
        bind("member", *document.root);
        bind("ownerMember", m_owner);
    }

    static Node* fail(const Document& document, const LayoutElement& element, std::string_view problem) {
        Log::error("{}:{}: {} {}", document.file, element.line, element.className, problem);
        return nullptr;
    }

    LayoutLibrary& m_library;
    Binder m_owner;
    int m_nodeCount = 0;
};

LayoutLibrary::LayoutLibrary() : m_files(std::make_unique<LayoutFiles>()) {}
LayoutLibrary::~LayoutLibrary() = default;

bool LayoutLibrary::init() {
    addStandardClasses(*this);
    return true;
}

void LayoutLibrary::addLoader(const std::string& className, Loader loader) {
    m_loaders.try_emplace(className, loader);
}

Node* LayoutLibrary::read(std::string_view file, Object* owner, Size parentSize) {
    return Reading(*this, owner).readFile(file, parentSize, {}, 0);
}

void LayoutLibrary::forgetFiles() {
    m_files = std::make_unique<LayoutFiles>();
}

}  // namespace tarvo
