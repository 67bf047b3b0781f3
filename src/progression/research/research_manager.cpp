/*
 * Keeps a live page for each research lesson and works out from those pages how research changes a
 * game value. onInit builds the pages at level 0 from the shared table; levels then come from the
 * server's list or as single steps, and both end in SetLevel. Pages are found in two ways, and
 * AddToDic fills both: by chapter and lesson id for level updates, and by enumeration value for
 * effects and unlock checks.
 */
#include "progression/research/research_manager.h"

#include <algorithm>
#include <cmath>

#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "progression/research/enum_text.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/research_api.h"
#include "progression/research/tier_children_script.h"
#include "progression/vip/vip_manager.h"

namespace progression {
namespace {

// The separator keeps pairs apart that would otherwise join to the same text: "a" with "bc" gives
// "a#bc", "ab" with "c" gives "ab#c".
std::string Key(const std::string& chapter_id, const std::string& lesson_id) { return chapter_id + "#" + lesson_id; }

// A page with nothing drawn: the level state and one bare row per tier.
LessonUIData& BarePage(engine::Object& parent, std::int32_t tierRows) {
    auto& page = parent.AddChild("Lesson Page");
    // The page is never drawn and its labels stay unset, which LessonUIData allows for by checking
    // each handle before use.
    page.SetActive(false);
    auto& lesson = page.AddComponent<LessonUIData>();
    for (std::int32_t i = 0; i < tierRows; ++i) {
        auto& row = page.AddChild("Tier").AddComponent<TierChildrenScript>();
        lesson.myChildrens.emplace_back(row);
    }
    return lesson;
}

}  // namespace

// The builder is shared by all managers and read in onInit, so it has to be set before then; left
// empty, bare pages are built.
ResearchManager::PageBuilder& ResearchManager::pageBuilder() {
    static PageBuilder builder;
    return builder;
}

std::function<void(ResearchManager&)>& ResearchManager::onPagesBuilt() {
    static std::function<void(ResearchManager&)> hook;
    return hook;
}

void ResearchManager::onInit() {
    researchStatsData = &ResearchStatsData::Shared();
    // One empty slot per enumeration value. This must come before BuildPages, because AddToDic
    // writes to a slot without checking the size.
    researchIDArr.assign(NameCount<EnumData::ResearchLesson>(), std::nullopt);
    BuildPages();
    if (onPagesBuilt()) onPagesBuilt()(*this);
}

void ResearchManager::BuildPages() {
    engine::Object& parent = pagesParent ? *pagesParent : Owner();
    // Each page gets as many rows as the largest tier count in the table, and SetTierData hides
    // the surplus: if the largest is 3, a lesson of one tier has two rows hidden.
    std::int32_t rows = 1;
    for (const auto& chapter : researchStatsData->data) {
        for (const auto& lesson : chapter.lessondata) rows = std::max(rows, lesson.total_tiers);
    }
    int pageNumber = 0;
    for (const auto& chapter : researchStatsData->data) {
        for (const auto& lesson : chapter.lessondata) {
            LessonUIData& page = pageBuilder() ? pageBuilder()(parent, rows) : BarePage(parent, rows);
            const auto value = ValueOfName<EnumData::ResearchLesson>(lesson.title);
            // A title that names no lesson gives an empty icon, and SetTierData then leaves the
            // row pictures alone.
            const std::string icon = value ? LessonSprite(*value) : std::string();
            // Has to come before AddToDic, which reads the title from the page, and before
            // UpdateMyChildrens, which needs the tier counts.
            page.SetTierData(icon, chapter.chapter_name, std::to_string(++pageNumber), lesson);
            // A refused lesson is not listed and gets no level, though its page number is used up.
            if (!AddToDic(chapter._id, lesson._id, page)) continue;
            allResearchElementsTierScripts.emplace_back(page);
            page.UpdateMyChildrens(0);
        }
    }
}

std::string ResearchManager::LessonSprite(EnumData::ResearchLesson lesson) const {
    const auto index = static_cast<std::size_t>(lesson);
    return index < lessonKeyToSpriteList.size() ? lessonKeyToSpriteList[index].lessonSprite : std::string();
}

// Adds up percentages: the present effect of each listed lesson, then the VIP benefit. A lesson
// without a page is logged and adds nothing, so the rest still count.
double ResearchManager::SumOfEffects(int vipLevelBenefits, const std::vector<EnumData::ResearchLesson>& lessons) const {
    double sum = 0.0;
    for (const auto lesson : lessons) {
        const auto index = static_cast<std::size_t>(lesson);
        const LessonUIData* page = nullptr;
        if (index < researchIDArr.size() && researchIDArr[index]) page = researchIDArr[index]->lessonUIData.TryGet();
        if (page == nullptr) {
            engine::LogError("{} NOT PRESENT in Stat!", NameOf(lesson));
            continue;
        }
        sum += static_cast<double>(page->ResearchLevelEffect());
    }
    // NONE means the caller has no matching VIP benefit; otherwise it counts only while VIP is
    // active.
    if (vipLevelBenefits != static_cast<int>(EnumData::VIPLevelBenefits::NONE)) {
        if (const auto* vip = VIPManager::instance.TryGet(); vip != nullptr && vip->isActivated == 1) {
            sum += static_cast<double>(vip->GetEffectedValueFromVIPBenefitsType(vipLevelBenefits));
        }
    }
    return sum;
}

double ResearchManager::GetModifiedEffectedValue(int vipLevelBenefits,
                                                 const std::vector<EnumData::ResearchLesson>& researchLessonArr,
                                                 double value, bool isIncremental) const {
    const double sum = SumOfEffects(vipLevelBenefits, researchLessonArr);
    // A sum of 20 on a value of 50 gives 10, so the result is 60 when increasing and 40 when
    // decreasing.
    const double amount = (sum / 100.0) * value;
    if (isIncremental) return value + amount;
    // The rounded amount only decides whether the decrease applies (halves to even); the unrounded one is taken off.
    const double rounded = std::nearbyint(amount);
    // With a value of 1, a sum of 40 takes off 0.4, which rounds to 0, and the result is 0.6. A
    // sum of 60 takes off 0.6, which rounds to 1 and would leave nothing, so the value stays 1.
    return value - rounded > 0.0 ? value - amount : value;
}

double ResearchManager::GetTotalPercentageEffect(int vipLevelBenefits,
                                                 const std::vector<EnumData::ResearchLesson>& researchLessonArr) const {
    return SumOfEffects(vipLevelBenefits, researchLessonArr);
}

// A lesson counts as unlocked only when every level of it is done: 4 of 5 is still false. A value
// out of range or without a page is logged and gives false.
bool ResearchManager::IsUnlocked(int researchLessonIntVal) const {
    const auto lesson = static_cast<EnumData::ResearchLesson>(researchLessonIntVal);
    if (researchLessonIntVal >= 0 && static_cast<std::size_t>(researchLessonIntVal) < researchIDArr.size()) {
        const auto& slot = researchIDArr[static_cast<std::size_t>(researchLessonIntVal)];
        if (slot) {
            if (const auto* page = slot->lessonUIData.TryGet()) return page->IsMaxed();
        }
    }
    const std::string_view name = NameOf(lesson);
    engine::LogError("{} NOT PRESENT in Stat!",
                     name.empty() ? std::to_string(researchLessonIntVal) : std::string(name));
    return false;
}

// Both checks come before either write, so a refused lesson leaves the array and the map as they
// were.
bool ResearchManager::AddToDic(const std::string& chapter_id, const std::string& lesson_id,
                               LessonUIData& lessonUIData) {
    const auto value = ValueOfName<EnumData::ResearchLesson>(lessonUIData.lessonData.title);
    if (!value) {
        engine::LogError("research: the lesson title {} names no lesson", lessonUIData.lessonData.title);
        return false;
    }
    const std::string key = Key(chapter_id, lesson_id);
    if (lessonUIDataDic.contains(key)) {
        engine::LogError("research: the lesson {} is in the table twice", key);
        return false;
    }
    researchIDArr[static_cast<std::size_t>(*value)] = ResearchID{*value, engine::Handle<LessonUIData>(lessonUIData)};
    lessonUIDataDic.emplace(key, engine::Handle<LessonUIData>(lessonUIData));
    return true;
}

// Gives null without logging, both for an unknown key and for a page that no longer exists;
// callers write their own message.
LessonUIData* ResearchManager::Find(const std::string& chapter_id, const std::string& lesson_id) const {
    const auto found = lessonUIDataDic.find(Key(chapter_id, lesson_id));
    return found == lessonUIDataDic.end() ? nullptr : found->second.TryGet();
}

LessonUIData* ResearchManager::GetResearchLevelSpecificList(const std::string& chapter_id,
                                                            const std::string& lesson_id) const {
    LessonUIData* page = Find(chapter_id, lesson_id);
    if (page == nullptr) engine::LogError("Could not find the key: {}", Key(chapter_id, lesson_id));
    return page;
}

void ResearchManager::SetLevel(LessonUIData& page, int level) {
    // A level the lesson can't have is held to its range, so a finished lesson keeps its effect.
    const int kept = std::clamp(level, 0, page.totalLevels);
    if (kept != level) {
        engine::LogError("research: level {} of {} is outside 0 to {}; kept at {}", level, page.lessonData.title,
                         page.totalLevels, kept);
    }
    // The level is held in two places that must move together: IncrementLevelOfReserach counts on
    // from this one, while the effects read the page's currentResearchLevel, set by the next call.
    page.lessonData.updatedResearchValue = UpdatedResearchValue{kept};
    page.UpdateMyChildrens(kept);
}

void ResearchManager::UpdateResearchLevel(const std::string& chapter_id, const std::string& lesson_id,
                                          int updatedResearchLevel) {
    LessonUIData* page = Find(chapter_id, lesson_id);
    if (page == nullptr) {
        engine::LogError("Could not find the key: (chapter_id: {}),  (lesson_id: {})", chapter_id, lesson_id);
        return;
    }
    SetLevel(*page, updatedResearchLevel);
}

void ResearchManager::IncrementLevelOfReserach(const std::string& chapter_id, const std::string& lesson_id) {
    LessonUIData* page = Find(chapter_id, lesson_id);
    if (page == nullptr) {
        engine::LogError("Could not find the key: (chapter_id: {}),  (lesson_id: {})", chapter_id, lesson_id);
        return;
    }
    // A step past the last level is logged and held by SetLevel, so a repeated push can't take a
    // lesson beyond its end.
    SetLevel(*page, page->lessonData.updatedResearchValue.researchLevel + 1);
}

// Counts the table's lessons, including those AddToDic refused, so it can be larger than the
// number of listed pages.
int ResearchManager::GetTotalLessonsCount() const {
    int count = 0;
    if (researchStatsData != nullptr) {
        for (const auto& chapter : researchStatsData->data) count += static_cast<int>(chapter.lessondata.size());
    }
    return count;
}

void ResearchManager::GetUpdatedResearches() {
    // The handler is set before the request goes out, so it is in place when the answer comes.
    responseData = engine::Bind(*this, &ResearchManager::OnUpdatedResearches);
    GetData(APIConst::GET_USER_RESEARCH());
}

void ResearchManager::OnUpdatedResearches(const std::string& text) {
    ResearchUpdateData answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("research: the player's levels could not be read");
        return;
    }
    // The levels are absolute and replace the present ones. An unknown lesson is logged and the
    // loop goes on; a lesson the answer leaves out keeps its level.
    for (const auto& unit : answer.totaldata) UpdateResearchLevel(unit.chapter_id, unit.lesson_id, unit.level);
}

}  // namespace progression
