/*
 * Turns the book's pages in journeys: GoToPageNo works out how many spreads to cross,
 * MakeAllActivated switches on the pages to be passed, and a chain of flip tasks turns leaf after
 * leaf until FinishFlip leaves the reached spread active. The flips share doneIndex, speed, times
 * and the LLRef window, and `transitioning` refuses a new journey while one runs.
 * InitialiseBookOfKnowledge has to run with allPages filled before pages can turn, since Start
 * only refreshes the sort order. doneIndex must be read together with InReverse: after a backward
 * journey it stands one above the shown spread.
 */
#include "progression/research_book/book_of_knowledge1.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rotation.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"

namespace progression {
namespace {

constexpr float kSettled = 0.05f;  // degrees from its goal at which a page counts as landed
const glm::vec3 kRightStanding{0.0f, 90.0f, 0.0f};
const glm::vec3 kLeftStanding{0.0f, -90.0f, 0.0f};
const glm::vec3 kFlat{0.0f};

// Lowers and raises a page's sort order: the page canvases sort themselves again.
void Nudge(engine::Object& page) {
    if (auto* canvas = page.GetComponent<engine::Canvas>()) {
        canvas->sortOrder -= 1;
        canvas->sortOrder += 1;
    }
}

// One frame's turn of a page towards `goal`; false once it has landed there.
bool TurnStep(engine::RectTransform& page, const glm::vec3& goal, float degrees) {
    // Rotations are compared instead of Euler numbers, so 320 and -40 degrees count as the same
    // place. Landing writes nothing: a page may rest up to kSettled off its goal.
    const glm::quat now = engine::QuatFromEuler(page.rotation);
    const glm::quat target = engine::QuatFromEuler(goal);
    if (engine::AngleBetween(now, target) <= kSettled) return false;
    page.rotation = engine::EulerFromQuat(engine::RotateTowards(now, target, degrees));
    return true;
}

}  // namespace

void BookOfKnowledge1::Start() { RefreshLayers(); }

void BookOfKnowledge1::InitialiseBookOfKnowledge() {
    transitioning = false;
    doneIndex = startIndex;
    // ModifySpeed overwrites `speed`, so this copy has to be taken while `speed` still holds the
    // scene's setting; taken at a ramped speed, it would make that the new base.
    baseSpeed = speed;
    InitialiseStructure();
    ArrangeInStructure();
}

void BookOfKnowledge1::InitialiseStructure() {
    // 7 pages give 4 entries: the empty entry 0 and leaves 1 to 3 over pages 1 to 6. 8 pages give
    // 4 as well, and page 7, with no page on its back, belongs to no leaf.
    pageGroups.assign(static_cast<std::size_t>((PageCount() + 1) / 2), PageGroup{});
}

void BookOfKnowledge1::ArrangeInStructure() {
    for (std::size_t j = 1; j < pageGroups.size(); ++j) {
        const std::size_t right = 2 * j - 1;
        const std::size_t left = 2 * j;
        if (left >= allPages.size()) break;
        pageGroups[j].pageCouples = {allPages[right], allPages[left]};
    }
}

engine::Object* BookOfKnowledge1::PageObject(std::int32_t index) const {
    if (!IsPage(index)) return nullptr;
    engine::RectTransform* page = allPages[static_cast<std::size_t>(index)].TryGet();
    return page != nullptr ? &page->Owner() : nullptr;
}

const BookOfKnowledge1::PageGroup* BookOfKnowledge1::Leaf(std::int32_t leaf) const {
    // Entry 0 holds no pages, so leaf 0 is refused like one past the end; callers take null as the
    // sign to abandon the journey.
    if (leaf < 1 || leaf >= static_cast<std::int32_t>(pageGroups.size())) return nullptr;
    const PageGroup& group = pageGroups[static_cast<std::size_t>(leaf)];
    return group.pageCouples.size() == 2 ? &group : nullptr;
}

bool BookOfKnowledge1::InSameIndex(std::int32_t currentIndex) const {
    // With doneIndex 3 the right page is 7 after a forward journey (6 + 2 = 7 + 1) and 5 after a
    // backward one (6 = 5 + 1).
    return 2 * doneIndex + (InReverse ? 0 : 2) == currentIndex + 1;
}

// Both steps aim at the left page beside the shown spread. With doneIndex 3 in reverse, spread 2
// is shown: next is page 6, previous page 2. Past either end the target falls outside the book and
// GoToPageNo ignores it.
void BookOfKnowledge1::GoNext() { GoToPageNo(InReverse ? 2 * doneIndex : 2 * doneIndex + 2); }

void BookOfKnowledge1::GoPrevious() { GoToPageNo(2 * doneIndex - 4 + (InReverse ? 0 : 2)); }

void BookOfKnowledge1::GoToFirstPage() {
    if (doneIndex == 1) {
        GoPrevious();
    } else {
        GoToPageNo(0);
    }
}

void BookOfKnowledge1::GoToPageNo(std::int32_t ToPageIndex) {
    if (ToPageIndex < 0 || ToPageIndex > PageCount() - 1 || transitioning) return;
    times = 0;
    transitioning = true;
    // Brings doneIndex back to the shown spread before the distance is measured; without this a
    // journey after a backward one would start one spread too far on.
    if (InReverse) {
        InReverse = false;
        doneIndex -= 1;
    }
    decreasing = false;
    // Integer division maps both pages of a spread to it: 6 and 7 give spread 3, so a page already
    // in view needs no turn.
    std::int32_t turns = ToPageIndex / 2 - doneIndex;
    midPointForTurns = std::abs(turns) / 2;
    if (turns == 0) {
        transitioning = false;
        return;
    }
    if (turns > 0) {
        MakeAllActivated(turns, true);
        // One turn more than the distance, because the first chain step starts the same leaf
        // again. For one turn from spread 2, leaf 3 starts with 2, and at the lapse a second flip
        // of leaf 3 starts with 1 while doneIndex becomes 3.
        StartRotation(doneIndex + 1, turns + 1);
        return;
    }
    turns = -turns;
    InReverse = true;
    MakeAllActivated(turns, false);
    // Going back, leaf doneIndex is the one lying open on the left, and its chain steps move
    // straight on to the leaf below. A single turn therefore has no chain step, which isOne makes
    // up for.
    StartBackRotation(doneIndex, turns, turns == 1);
}

void BookOfKnowledge1::StartRotation(std::int32_t leaf, std::int32_t TurnsToDo) {
    if (TurnsToDo == 0) return;
    const PageGroup* group = Leaf(leaf);
    if (group == nullptr) return Abandon("a forward turn reached a leaf the book does not have");
    StartTask(StartRightPageRot(*group, TurnsToDo), "flip");
}

void BookOfKnowledge1::StartBackRotation(std::int32_t leaf, std::int32_t TurnsToDo, bool isOne) {
    if (TurnsToDo == 0) return;
    const PageGroup* group = Leaf(leaf);
    if (group == nullptr) return Abandon("a backward turn reached a leaf the book does not have");
    StartTask(StartLeftPageRot(*group, TurnsToDo, isOne), "flip");
}

// Lifts the right page to the spine, then lays the left page down from it. The pair is held by
// value, so the task keeps its handles across frames whatever happens to pageGroups, and each
// handle is resolved anew every frame because a page may vanish in between.
engine::Task BookOfKnowledge1::StartRightPageRot(PageGroup pageCouples, std::int32_t turnToDo) {
    bool chained = false;
    while (true) {
        engine::RectTransform* right = pageCouples.pageCouples[0].TryGet();
        if (right == nullptr) {
            Abandon("a turning page is gone");
            co_return;
        }
        if (!TurnStep(*right, kRightStanding, engine::Time().fixedDeltaTime * speed)) break;
        if (right->rotation.y >= rotationLapse && turnToDo >= 2 && !chained) {
            chained = true;
            ForwardChainStep(turnToDo);
        }
        co_await engine::NextFrame();
    }
    while (true) {
        engine::RectTransform* left = pageCouples.pageCouples[1].TryGet();
        if (left == nullptr) {
            Abandon("a turning page is gone");
            co_return;
        }
        if (!TurnStep(*left, kFlat, engine::Time().fixedDeltaTime * speed)) break;
        co_await engine::NextFrame();
    }
    // Two flips end with a count of 1: the last one started and the one that started it, whose
    // count the chain step lowered from 2. The journey is over only when both have landed, in
    // whichever order.
    if (turnToDo == 1) {
        times += 1;
        if (times == 2) FinishFlip(false);
    }
}

engine::Task BookOfKnowledge1::StartLeftPageRot(PageGroup pageCouples, std::int32_t turnToDo, bool isOne) {
    bool chained = false;
    while (true) {
        engine::RectTransform* left = pageCouples.pageCouples[1].TryGet();
        if (left == nullptr) {
            Abandon("a turning page is gone");
            co_return;
        }
        if (!TurnStep(*left, kLeftStanding, engine::Time().fixedDeltaTime * speed)) break;
        // The turned angle is expected in the 0 to 360 range, where -40 degrees reads 320, so with
        // the default lapse the test passes from 320 downwards.
        if (left->rotation.y <= 360.0f - rotationLapse) {
            // A lone backward flip has no partner to land, so it adds the first of the two counts
            // itself, once, on passing the lapse.
            if (isOne) {
                isOne = false;
                times += 1;
            }
            if (turnToDo >= 2 && !chained) {
                chained = true;
                BackwardChainStep(turnToDo);
            }
        }
        co_await engine::NextFrame();
    }
    while (true) {
        engine::RectTransform* right = pageCouples.pageCouples[0].TryGet();
        if (right == nullptr) {
            Abandon("a turning page is gone");
            co_return;
        }
        if (!TurnStep(*right, kFlat, engine::Time().fixedDeltaTime * speed)) break;
        co_await engine::NextFrame();
    }
    if (turnToDo == 1) {
        times += 1;
        if (times == 2) FinishFlip(true);
    }
}

// turnToDo is the calling flip's own count, lowered by reference, so that flip later knows whether
// it is one of the last two.
void BookOfKnowledge1::ForwardChainStep(std::int32_t& turnToDo) {
    ModifySpeed();
    doneIndex += 1;
    turnToDo -= 1;
    if (longTraversalOn) {
        const std::int32_t h = margin / 2;
        const std::int32_t q = activeListPointer;
        activeListPointer = q + 1;
        // With margin 10, five steps only count. The sixth (q = 5) switches on pages startedFrom +
        // 12 and + 13 and drops the first two; then each step slides two pages. This must precede
        // StartRotation, as the leaf it starts has page startedFrom + 12 on its back.
        if (q >= h) {
            activeListPointer = q + 2;
            SetAheadPagesOnForIndicesFrontTraversal(startedFrom + activeListPointer + h);
            SetBehindPagesOffForIndicesFrontTraversal(startedFrom - h + activeListPointer - 2);
        }
    }
    StartRotation(doneIndex, turnToDo);
}

void BookOfKnowledge1::BackwardChainStep(std::int32_t& turnToDo) {
    ModifySpeed();
    doneIndex -= 1;
    turnToDo -= 1;
    if (longTraversalOn) {
        const std::int32_t h = margin / 2;
        const std::int32_t q = activeListPointer;
        activeListPointer = q + 1;
        // Sliding begins one step sooner than forwards, as no leaf is started twice. With margin
        // 10 the fifth step (q = 4) drops startedFrom + 1 and startedFrom, and adds startedFrom -
        // 11 and - 12.
        if (q >= h - 1) {
            activeListPointer = q + 2;
            SetEnableDisableForBackTraversal(startedFrom - (q + 1) + h, startedFrom - h - 3 - q);
        }
    }
    StartBackRotation(doneIndex, turnToDo, false);
}

void BookOfKnowledge1::FinishFlip(bool isBackTraversal) {
    HandleEnablingAndDisabling(doneIndex, isBackTraversal);
    LLRef.clear();
    AllActiveReferences.clear();
    activeListPointer = 0;
}

// Ending through FinishFlip also clears `transitioning`; otherwise GoToPageNo would refuse every
// later journey.
void BookOfKnowledge1::Abandon(const char* why) {
    engine::LogError("research book: {}; the journey stops at spread {}", why, ShownSpread());
    StopTask("flip");
    FinishFlip(InReverse);
}

void BookOfKnowledge1::ModifySpeed() {
    // Over 6 turns (midpoint 3) from speedIndex 1, the default settings give 450, 630, 450, then
    // 270 for the remaining steps. The running flips all read the same `speed`, so a change also
    // affects leaves already turning.
    if (speedIndex < static_cast<float>(midPointForTurns) && !decreasing) {
        speedIndex += 1.0f;
    } else {
        decreasing = true;
        if (speedIndex > 1.0f) speedIndex -= 1.0f;
    }
    speed = std::min(baseSpeed + (speedIndex - 1.0f) * speedModifier, MaxSpeed);
}

void BookOfKnowledge1::Renew() { AllActiveReferences.assign(LLRef.begin(), LLRef.end()); }

void BookOfKnowledge1::AppendActive(std::int32_t index) {
    engine::Object* page = PageObject(index);
    if (page == nullptr) return;
    LLRef.emplace_back(*page);
    Renew();
    page->SetActive(true);
    Nudge(*page);
}

void BookOfKnowledge1::RetireFirst() {
    if (LLRef.empty()) return;
    if (engine::Object* page = LLRef.front().TryGet()) page->SetActive(false);
    LLRef.pop_front();
    Renew();
}

// Lists pages in the order they will be passed, so RetireFirst always drops the one left behind
// longest. From spread 3, two turns forward list pages 6 to 11; two turns back list 7 down to 2.
// Indices outside the book are skipped.
void BookOfKnowledge1::MakeAllActivated(std::int32_t turns, bool front) {
    const std::int32_t d = doneIndex;
    startedFrom = 2 * d;
    LLRef.clear();
    longTraversalOn = turns >= 6;
    const std::int32_t reach = longTraversalOn ? margin : 2 * turns;
    if (front) {
        for (std::int32_t page = 2 * d; page <= 2 * d + reach + 1; ++page) {
            if (engine::Object* object = PageObject(page)) LLRef.emplace_back(*object);
        }
    } else {
        for (std::int32_t page = 2 * d + 1; page >= 2 * d - reach; --page) {
            if (engine::Object* object = PageObject(page)) LLRef.emplace_back(*object);
        }
    }
    Renew();
    for (const auto& handle : AllActiveReferences) {
        if (engine::Object* page = handle.TryGet()) {
            page->SetActive(true);
            Nudge(*page);
        }
    }
}

void BookOfKnowledge1::SetAheadPagesOnForIndicesFrontTraversal(std::int32_t ToBeOnIndices) {
    if (ToBeOnIndices > PageCount() - 1) return;
    AppendActive(ToBeOnIndices);
    AppendActive(ToBeOnIndices + 1);
}

void BookOfKnowledge1::SetBehindPagesOffForIndicesFrontTraversal(std::int32_t ToBeOffIndices) {
    if (ToBeOffIndices < 0) return;
    RetireFirst();
    RetireFirst();
}

void BookOfKnowledge1::SetEnableDisableForBackTraversal(std::int32_t toRemovePage, std::int32_t toAddPage) {
    // If the book ends on a left page, startedFrom + 1 was never listed, and retiring it
    // regardless would switch off the next page instead.
    if (IsPage(toRemovePage + 1)) RetireFirst();
    if (toAddPage + 1 >= 0) AppendActive(toAddPage + 1);
    if (IsPage(toRemovePage)) RetireFirst();
    if (toAddPage >= 0) AppendActive(toAddPage);
}

void BookOfKnowledge1::HandleEnablingAndDisabling(std::int32_t currentIndex, bool isBackTraversal) {
    // The window may reach past the goal, so everything still listed goes dark first and the two
    // pages of the final spread are lit afterwards.
    for (const auto& handle : AllActiveReferences) {
        if (engine::Object* page = handle.TryGet()) page->SetActive(false);
    }
    const std::int32_t first = isBackTraversal ? 2 * currentIndex - 2 : 2 * currentIndex;
    for (const std::int32_t index : {first, first + 1}) {
        if (engine::Object* page = PageObject(index)) {
            page->SetActive(true);
            Nudge(*page);
        }
    }
    transitioning = false;
}

void BookOfKnowledge1::SetBookMark() {
    if (transitioning) return;
    if (engine::Object* placed = bookMarkRef.TryGet()) placed->GetWorld().Destroy(*placed);
    bookMarkRef = {};
    // The mark goes on the right page of the shown spread. Where that page does not exist, the old
    // mark is still removed and GoToBookMark then does nothing.
    markInt = InReverse ? 2 * doneIndex - 1 : 2 * doneIndex + 1;
    engine::Object* page = PageObject(markInt);
    if (page == nullptr || !bookMark) return;
    bookMarkRef = engine::Handle<engine::Object>(bookMark(*page));
}

void BookOfKnowledge1::GoToBookMark() {
    if (!bookMarkRef || InSameIndex(markInt)) return;
    GoToPageNo(markInt);
}

void BookOfKnowledge1::RefreshLayers() {
    // One refresh at a time: a second would raise the pages twice.
    StopTask("refresher");
    StartTask(Refresher(), "refresher");
}

engine::Task BookOfKnowledge1::Refresher() {
    // A refresh cut short (the book was closed during its second) left the pages lowered: they are raised once.
    if (!layersLowered_) {
        for (const auto& handle : allPages) {
            if (engine::RectTransform* page = handle.TryGet()) {
                if (auto* canvas = page->Owner().GetComponent<engine::Canvas>()) canvas->sortOrder -= 1;
            }
        }
        layersLowered_ = true;
    }
    co_await engine::Seconds{1.0};
    layersLowered_ = false;
    for (const auto& handle : allPages) {
        if (engine::RectTransform* page = handle.TryGet()) {
            if (auto* canvas = page->Owner().GetComponent<engine::Canvas>()) canvas->sortOrder += 1;
        }
    }
}

}  // namespace progression
