#pragma once
// The research book: pages hinged on the spine that turn like paper. Spread s shows page 2s on the left and
// page 2s + 1 on the right; leaf j is the right page 2j - 1 with the left page 2j on its back. A left page lies
// flat at (0, 0, 0) and stands on the spine at (0, -90, 0); a right page lies flat at (0, 0, 0) and stands at
// (0, 90, 0). A leaf turns in two halves, one page after the other, as frame tasks of the book.
//
// A journey over many spreads chains leaf after leaf: the next leaf starts as soon as the turning one has risen
// `rotationLapse` degrees, and the speed ramps up to the middle of the journey and down again. Only the pages that
// can be seen are active: the shown spread at rest, and during a journey the pages it passes (a sliding window of
// `margin` + 2 pages on a long one).
//
// Keep MaxSpeed x the fixed step well below 90 - rotationLapse: a leaf that reaches the spine within one step of
// passing the lapse would hand no chain step to its second flip, and the journey would never finish.

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace progression {

class BookOfKnowledge1 final : public engine::Component {
public:
    struct PageGroup {
        std::vector<engine::Handle<engine::RectTransform>> pageCouples;  // [right page 2j - 1, left page 2j]
    };
    using PageTemplate = std::function<engine::Object&(engine::Object& parent)>;

    // ---- scene settings
    float speed = 270.0f;  // degrees a second, stepped by the fixed step; becomes baseSpeed
    float rotationLapse = 40.0f;
    std::int32_t startIndex = 0;
    std::int32_t margin = 10;  // at most 12
    PageTemplate bookMark;
    float speedIndex = 1.0f;  // kept between journeys
    float MaxSpeed = 1080.0f;
    float speedModifier = 180.0f;

    // ---- run-time state
    std::vector<PageGroup> pageGroups;  // entry j is leaf j; entry 0 stays empty
    std::vector<engine::Handle<engine::RectTransform>> allPages;
    bool transitioning = false;
    std::int32_t doneIndex = 0;
    bool InReverse = false;
    std::int32_t times = 0;
    float baseSpeed = 0.0f;
    std::int32_t midPointForTurns = 0;
    bool decreasing = false;
    std::int32_t startedFrom = 0;
    bool longTraversalOn = false;
    std::int32_t activeListPointer = 0;
    std::list<engine::Handle<engine::Object>> LLRef;
    std::vector<engine::Handle<engine::Object>> AllActiveReferences;
    engine::Handle<engine::Object> bookMarkRef;
    std::int32_t markInt = 0;

    void Start() override;

    void InitialiseBookOfKnowledge();
    void GoNext();
    void GoPrevious();
    void GoToPageNo(std::int32_t ToPageIndex);
    void GoToFirstPage();
    void SetBookMark();
    void GoToBookMark();
    void RefreshLayers();
    // Whether page currentIndex is the right page of the shown spread.
    bool InSameIndex(std::int32_t currentIndex) const;
    // The spread the reader sees (doneIndex resolved against the last direction).
    std::int32_t ShownSpread() const { return InReverse ? doneIndex - 1 : doneIndex; }

private:
    void InitialiseStructure();
    void ArrangeInStructure();
    void StartRotation(std::int32_t leaf, std::int32_t TurnsToDo);
    void StartBackRotation(std::int32_t leaf, std::int32_t TurnsToDo, bool isOne);
    engine::Task StartRightPageRot(PageGroup pageCouples, std::int32_t turnToDo);
    engine::Task StartLeftPageRot(PageGroup pageCouples, std::int32_t turnToDo, bool isOne);
    engine::Task Refresher();
    void ForwardChainStep(std::int32_t& turnToDo);
    void BackwardChainStep(std::int32_t& turnToDo);
    void FinishFlip(bool isBackTraversal);
    void MakeAllActivated(std::int32_t turns, bool front);
    void HandleEnablingAndDisabling(std::int32_t currentIndex, bool isBackTraversal);
    void ModifySpeed();
    void SetAheadPagesOnForIndicesFrontTraversal(std::int32_t ToBeOnIndices);
    void SetBehindPagesOffForIndicesFrontTraversal(std::int32_t ToBeOffIndices);
    void SetEnableDisableForBackTraversal(std::int32_t toRemovePage, std::int32_t toAddPage);

    std::int32_t PageCount() const { return static_cast<std::int32_t>(allPages.size()); }
    bool IsPage(std::int32_t index) const { return index >= 0 && index < PageCount(); }
    engine::Object* PageObject(std::int32_t index) const;
    const PageGroup* Leaf(std::int32_t leaf) const;
    void AppendActive(std::int32_t index);
    void RetireFirst();
    void Renew();
    // A journey that can't go on (a leaf or a page gone) ends where it stands, so the book stays usable.
    void Abandon(const char* why);

    bool layersLowered_ = false;
};

}  // namespace progression
