// A carousel of one to five nodes that a swipe moves by one place; it does not wrap around.
#pragma once

#include "engine/core/WeakDelegate.h"
#include "engine/scene/Layer.h"

namespace tarvo {

class AcyclicGallery;

class AcyclicGalleryDelegate {
public:
    virtual void onGalleryItemSelected(Node* item, AcyclicGallery* gallery) = 0;

protected:
    ~AcyclicGalleryDelegate() = default;
};

class AcyclicGallery final : public Layer {
public:
    // Set the delegate first: it hears of the middle node during this call. False for none or too many nodes.
    bool initWithNodeArray(Size viewSize, const std::vector<Node*>& nodes);

    AcyclicGalleryDelegate* getAGalleryDelegate() const { return m_delegate.get(); }
    void setAGalleryDelegate(WeakDelegate<AcyclicGalleryDelegate> delegate) {
        m_delegate = std::move(delegate);
    }
    const std::vector<Ref<Node>>& getGalleryItems() const { return m_items; }

    // One step towards the item with that tag.
    void moveToTag(int tag);

    bool scrollsByTouch() const override { return true; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Node* item(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    int lastIndex() const { return static_cast<int>(m_items.size()) - 1; }
    float slotX(int slot) const;
    float getItemScaleSize(float x) const;
    void updateItemScaleAndOrder();
    void moveAnimation(float distance);
    float caculateMoveTo(bool left, int index) const;
    void reportSelection();

    WeakDelegate<AcyclicGalleryDelegate> m_delegate;
    std::vector<Ref<Node>> m_items;
    int m_selectedIndex = 0;
    float m_leftLimit = 0;  // the x of the left pile, and also the shortest swipe
};

}  // namespace tarvo
