/*
 * Keeps the hero's owned gear and fills the gear screens from it and from the gear table. Start
 * turns the table into one row for each gear type, while owned gear arrives through the fetch at
 * start-up or a pushed forge completion. Both ways go through onGearForged, which drops
 * duplicates, and then refreshGear, which recolours the cabinet. The records in forgedItems are
 * shared with the rows that show them. Lists are emptied before they are refilled, so the order of
 * clearing, showing and adding rows matters throughout.
 */
#include "army/gear/gear_manager.h"

#include <algorithm>
#include <set>

#include "army/gear/gear_api.h"
#include "army/gear/gear_cabinet.h"
#include "army/gear/gear_element.h"
#include "army/gear/gear_forged_element.h"
#include "art/icons/icons.h"
#include "core/frame/game_manager.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "engine/scene/world.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace army {
namespace {

// The holder stays and only its children go. Each is hidden before it is destroyed, so no old row
// is left showing beside new ones should the removal take effect later.
void DestroyChildren(const engine::Handle<engine::Object>& parent) {
    engine::Object* holder = parent.TryGet();
    if (holder == nullptr) return;
    for (engine::Object& child : holder->Children()) {
        child.SetActive(false);
        engine::GetWorld().Destroy(child);
    }
}

void Show(const engine::Handle<engine::Object>& screen, bool state) {
    if (engine::Object* shown = screen.TryGet()) shown->SetActive(state);
}

}  // namespace

void GearManager::onInit() {
    forgedItems.clear();
    typeRows_.clear();
    InstallTimerBuilder();
}

void GearManager::Start() { setGears(HeroGearStats::Shared()); }

// Gives null when the registry, the parent or the template is missing, or when the made object has
// no GearElement; setGears then skips that table row.
GearElement* GearManager::MakeRow(std::string_view key, const engine::Handle<engine::Object>& parent) const {
    auto* registry = core::GameManager::GetInstance();
    engine::Object* place = parent.TryGet();
    if (registry == nullptr || place == nullptr) return nullptr;
    engine::Object* row = registry->CreateObjectByID(key, *place);
    return row != nullptr ? row->GetComponent<GearElement>() : nullptr;
}

void GearManager::setGears(const HeroGearStats& table) {
    auto* registry = core::GameManager::GetInstance();
    for (const HeroGearDataUnit& row : table.data) {
        // One list row stands for a whole type. With two Helmet rows and one Boots row in the
        // table, the first Helmet makes the list row, the second only joins its gearItems, and
        // Boots makes another.
        const auto same = std::find_if(typeRows_.begin(), typeRows_.end(), [&row](const auto& element) {
            const GearElement* shown = element.TryGet();
            return shown != nullptr && shown->gearDataElement.type == row.type;
        });
        if (same != typeRows_.end()) {
            same->TryGet()->gearItems.push_back(row);
            continue;
        }
        GearElement* element = MakeRow(core::GameManager::KEY_GEAR_ELEMENT1, gearCatagoryParent);
        if (element == nullptr) continue;
        if (const ForgingIconsData* icons = getSpriteByType(row.type)) SetIcon(element->gearIconImage, icons->sprite);
        // The data must be in place before applyData, which has no arguments to take it from.
        element->gearDataElement = row;
        element->applyData();
        if (registry != nullptr) registry->allElements.emplace_back(*element);
        typeRows_.emplace_back(*element);
        element->gearItems.push_back(row);
    }
    // Categories are gathered over the whole table, each once and in order of first appearance,
    // and every type row gets the same full list.
    subcats_.clear();
    for (const HeroGearDataUnit& row : table.data) {
        if (std::find(subcats_.begin(), subcats_.end(), row.category) == subcats_.end())
            subcats_.push_back(row.category);
    }
    for (const auto& element : typeRows_) {
        if (GearElement* shown = element.TryGet()) shown->subcats = subcats_;
    }
}

void GearManager::refreshGear() {
    for (const auto& slot : cabinet) {
        GearCabinet* cabinetSlot = slot.TryGet();
        if (cabinetSlot == nullptr) continue;
        // The slot shows the worn piece's level, or else the highest owned. Owning levels 2 and 4
        // with none worn gives 4; with level 2 worn it gives 2, as the loop stops there. With
        // nothing owned it stays 1.
        int level = 1;
        bool worn = false;
        bool any = false;
        for (const ForgedGear& gear : forgedItems) {
            if (gear == nullptr || gear->stat_key != cabinetSlot->type) continue;
            any = true;
            if (gear->status == 1) {
                level = gear->gear_level;
                worn = true;
                break;
            }
            level = std::max(level, gear->gear_level);
        }
        cabinetSlot->setColorScheme(level);
        if (engine::Object* marker = cabinetSlot->noGearEquipped.TryGet()) marker->SetActive(!worn);
        // Comes after setColorScheme, so that the colour for no gear at all replaces the one for
        // level 1.
        if (engine::Image* image = cabinetSlot->cabinetImage.TryGet(); image != nullptr && !any) {
            image->color = noGearForgedColor;
        }
    }
}

void GearManager::onGearForged(const UserForgedGearsData::Datum& gear) {
    // A forge that ends while the owned gear is being fetched is in that answer too.
    const bool known = std::any_of(forgedItems.begin(), forgedItems.end(), [&gear](const ForgedGear& held) {
        return held != nullptr && held->_id == gear._id;
    });
    if (known) return;
    // The list holds its own copy of the record. A gear already known is left as it was, not
    // updated.
    forgedItems.push_back(std::make_shared<UserForgedGearsData::Datum>(gear));
}

void GearManager::showForgedGears(const std::string& type) {
    // Gathered before the screen opens, so that a type with no gear gives a popup instead of an
    // empty list.
    std::vector<ForgedGear> owned;
    for (const ForgedGear& gear : forgedItems) {
        if (gear != nullptr && gear->stat_key == type) owned.push_back(gear);
    }
    if (owned.empty()) {
        if (auto* popups = core::MakeSingleton::Popups()) {
            popups->LoadInfoPopUp("You do not have any gear, Visit the forge to craft some gear", "Ok", {});
        }
        return;
    }
    // Has to come before the rows are added, because it also empties the list.
    forgedGearScreenState(true);
    for (const ForgedGear& gear : owned) onShowGearForged(gear);
}

void GearManager::forgedGearScreenState(bool state) {
    DestroyChildren(forgedGearParent);
    Show(forgedGearScreen, state);
}

void GearManager::onShowGearForged(const ForgedGear& gear) {
    auto* registry = core::GameManager::GetInstance();
    engine::Object* place = forgedGearParent.TryGet();
    if (registry == nullptr || place == nullptr || gear == nullptr) return;
    engine::Object* object = registry->CreateObjectByID(core::GameManager::KEY_GEAR_FORGED_ELEMENT, *place);
    auto* row = object != nullptr ? object->GetComponent<GearForgedElement>() : nullptr;
    if (row == nullptr) return;
    // Shares the pointer, so a change made through the row is seen in forgedItems too.
    row->forgedGearData = gear;
    row->applyData();
}

void GearManager::showGearPanelState(bool state) {
    removeGearSpecs();
    Show(selectedGearTypeScreen, state);
}

void GearManager::removeGearSpecs() { DestroyChildren(selectedGearTypeParent); }

std::vector<GearElement*> GearManager::getGearsStats() const {
    const auto* registry = core::GameManager::GetInstance();
    return registry != nullptr ? registry->getElementsOfType<GearElement>() : std::vector<GearElement*>{};
}

void GearManager::SetIcon(const engine::Handle<engine::Image>& image, const std::string& icon) {
    if (engine::Image* shown = image.TryGet()) shown->sprite = art::Icons::Shared().Get(icon);
}

void GearManager::getUserForgedGears() {
    // The handler is set before the request is sent, and holds a handle because the manager may be
    // gone when the answer comes. An unsuccessful answer leaves the owned gear untouched.
    responseData = [self = engine::Handle<GearManager>(*this)](const std::string& text) {
        GearManager* gear = self.TryGet();
        if (gear == nullptr) return;
        const auto answer = UserForgedGearsData::RootObject::parse(text);
        if (!answer.success) return;
        engine::Log("getUserForgedGears {}", text);
        // The cabinet is refreshed once after all records are in, not for each one.
        for (const auto& owned : answer.data) gear->onGearForged(owned);
        gear->refreshGear();
    };
    GetData(APIConst::GET_USER_FORGED_GEARS_URL());
}

void GearManager::getRunningForgeGears() {
    responseData = [self = engine::Handle<GearManager>(*this)](const std::string& text) {
        if (GearManager* gear = self.TryGet()) gear->OnRunningForges(text);
    };
    GetData(APIConst::GET_RUNNING_FORGES_URL());
}

// Static, so it finds the manager through `instance` and drops the event when there is none. An
// event that does not parse is logged and changes nothing.
void GearManager::OnForgeCompleted(core::VHSocketManager& /*channel*/, const engine::SocketIoEvent& event) {
    ForgedElementResponse::RootObject pushed;
    if (!engine::ReadJson(event.Arg(0), pushed)) {
        engine::LogWarning("gear: a forge completion that does not read");
        return;
    }
    GearManager* gear = instance.TryGet();
    if (gear == nullptr) return;
    gear->forgedGearScreenState(false);
    gear->onGearForged(pushed.geardata);
    gear->refreshGear();
    // Looks the gear up again by id, so that the row gets the record held in the list and not the
    // pushed copy, also when the gear was already known.
    const auto found = std::find_if(gear->forgedItems.begin(), gear->forgedItems.end(), [&pushed](const auto& held) {
        return held != nullptr && held->_id == pushed.geardata._id;
    });
    if (found != gear->forgedItems.end()) gear->onShowGearForged(*found);
}

}  // namespace army
