/*
 * Carries out the player's actions on pets: each one checks the current pet, sends a request and
 * writes the answer into the shared InfoPetManager, whose events tell the views. The lists and
 * dialogs opened here only choose a pet, a name or a yes, and hand it back to these methods.
 * Answer handlers capture the model and the values of the moment instead of this object, since the
 * player may have moved on before the server replies.
 */
#include "view/ui/pet/PetControl.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "model/pet/InfoPet.h"
#include "model/rtools/DropTexts.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetChangeNamePanel.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/petList/PetListPanel.h"

namespace {

enum Text {
  kReleaseLinedUp = 35029,
  kGradeRisen = 35031,
  kRenamed = 35032,
  kNothingToTakeOff = 35033,
  kAlreadyThere = 35034,
  kLinedUp = 35035,
  kTakenOff = 35036,
  kNewStar = 35037,
  kExpGained = 35038,
  kSoulPiece = 35039,
  kSoulLevelUp = 35040,
  kReleaseGives = 35041,
  kReleased = 35042,
  kPotentialGained = 35112,
  kPotentialLevel = 35113,
};

constexpr char kGreen[] = "#5db10a";

// The pictures of one lineup position; the table is read by position number less one.
struct PositionPictures {
  const char* lit;
  const char* unlit;
  const char* emblem;
};
constexpr PositionPictures kPositions[] = {
    {"attr/符坤", "attr/符坤2", "select/坤"},
    {"attr/符坎", "attr/符坎2", "select/坎"},
    {"attr/符震", "attr/符震2", "select/震"},
};

// Positions count from 1, so type 3 reads entry 2; 0 and anything above 3 give null, which the
// callers turn into empty pictures.
const PositionPictures* positionPictures(int type) { return type >= 1 && type <= 3 ? &kPositions[type - 1] : nullptr; }

// What a release gives back: the soul stones, then the beast pills, leaving out what is 0.
DropList releaseReturns(const Value& backInfo) {
  DropList items;
  const auto keep = [&](const Value& list) {
    for (const DropRecord& item : DropList(list)) {
      if (item.num > 0) items.push_back(item);
    }
  };
  keep(backInfo["back_shouhun"]);
  if (backInfo["back_shoudan"].isList() && !backInfo["back_shoudan"].empty()) keep(backInfo["back_shoudan"]);
  return items;
}

void send(const char* command, Value::List arguments, SuccessHandler onAnswer) {
  RCircleLoading::send(command, std::move(arguments), {.success = std::move(onAnswer)});
}

}  // namespace

PetControl::PetControl(Ref<InfoPetManager> model, Ref<BigImagesManager> sheets)
    : model_(std::move(model)), sheets_(std::move(sheets)), uid_(playerId()) {}

// The chosen pet is shown under position 0, which stands for not being lined up.
void PetControl::showNoLineupListPanel() {
  PetListPanel::open(PetListPanel::kNotLinedUp, [model = model_](const Ref<InfoPet>& pet) {
    if (pet) model->setPositionInfo(0, pet);
  });
}

// The pet is shown under its own position, 0 if it has none.
void PetControl::showAllPetListPanel() {
  PetListPanel::open(PetListPanel::kAll, [model = model_](const Ref<InfoPet>& pet) {
    if (pet) model->setPositionInfo(pet->pet_position, pet);
  });
}

void PetControl::showDoLineupListPanel() {
  PetListPanel::open(PetListPanel::kLineup, guard([this](const Ref<InfoPet>& pet) { changeLineup(pet); }));
}

// Puts the chosen pet in the current position, or empties the position when no pet is chosen.
// Choosing nothing for an empty position, or the pet already there, ends with a message and no
// request.
void PetControl::changeLineup(const Ref<InfoPet>& chosen) {
  const Ref<InfoPet> current = model_->curPet;
  if (!chosen && !current) return RAlert::floatMsg(Lan::t(kNothingToTakeOff));
  if (chosen && chosen == current) return RAlert::floatMsg(Lan::t(kAlreadyThere));
  // Taken now, because the player may turn to another position before the answer comes.
  const int position = model_->curPosition;
  if (!chosen) {
    return send(SERVICE_SET_POSITION, {uid_, current->id, 0}, [model = model_, current, position] {
      RAlert::floatMsg(Lan::t(kTakenOff));
      // Position 0 takes the pet out of the lineup, and the position is then shown without a pet.
      model->setPetposition(current, 0);
      model->setPositionInfo(position);
    });
  }
  send(SERVICE_SET_POSITION, {uid_, chosen->id, position}, [model = model_, chosen, current, position] {
    RAlert::floatMsg(Lan::t(kLinedUp));
    model->setPetposition(chosen, position);
    // The pet that stood here gives up its place, so that two pets do not hold one position.
    if (current && current != chosen) model->setPetposition(current, 0);
    model->setPositionInfo(position);
  });
}

void PetControl::addExp(int type, int num) {
  const Ref<InfoPet> pet = model_->curPet;
  if (!pet) return;
  send(SERVICE_ADD_EXP, {uid_, pet->id, type, num}, [model = model_](const Value& content) {
    // The answer gives costs, not balances, so they are booked as negative additions.
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -content["cost_gold"].toNumber());
    model->addShoudan(-content["cost_shoudan_num"].toInt());
    // A new star changes more than the experience, so the whole pet is replaced from the answer;
    // otherwise only the gained experience is added.
    if (content["new_star"].toInt() == 1) {
      model->updateCurPet(content["pet_info"]);
      RAlert::floatMsg(Lan::t(kNewStar));
    } else {
      model->addCurPetExp(content["add_exp"].toInt());
      RAlert::floatMsg(Lan::t(kExpGained, content["add_exp"].toInt()));
    }
  });
}

void PetControl::addColor() {
  const Ref<InfoPet> pet = model_->curPet;
  if (!pet) return;
  send(SERVICE_ADD_COLOR, {uid_, pet->id}, [model = model_](const Value& content) {
    model->updateCurPet(content["pet_info"]);
    RAlert::floatMsg(Lan::t(kGradeRisen));
  });
}

void PetControl::addHunExp(int num) {
  const Ref<InfoPet> pet = model_->curPet;
  // Besides a pet, a kind of soul must be selected, as the request names it by its attribute
  // number.
  if (!pet || model_->curSoulType.empty()) return;
  // Copied so that the answer is booked to the soul the request was made for, even if another is
  // selected by then.
  const std::string soul = model_->curSoulType;
  send(SERVICE_ADD_HUN_EXP, {uid_, pet->id, InfoPetManager::getAttrIndex(soul), model_->curSoulAssetsColor, num},
       [model = model_, stone = model_->curSoulAssetsDrop, soul](const Value& content) {
         // The stone was captured when sending, so the cost comes off the one used and not off a
         // later selection.
         if (stone) stone->num -= content["cost_hun_num"].toInt();
         if (model->infoPanel) model->infoPanel->xishoufu_num -= content["cost_xishou_num"].toInt();
         model->sendEvent(InfoPetManager::EVENT_UPDATE_SOUL_ASSETS);
         model->sendEvent(InfoPetManager::EVENT_UPDATE_XIHUNFU);
         std::string pieces;
         // Each entry of add_exp_total becomes one piece of text, and the pieces are joined into a
         // single message.
         for (const Value& gained : content["add_exp_total"]) pieces += Lan::t(kSoulPiece, kGreen, gained.toInt());
         // A level up brings the pet's full new state, while a plain gain is added to the soul's
         // experience.
         if (content["level_up"].toInt() == 1) {
           RAlert::floatMsg(Lan::t(kSoulLevelUp, pieces));
           model->updateCurPet(content["info"]);
         } else {
           RAlert::floatMsg(pieces);
           if (model->curPet) model->curPet->addSoulExp(soul, content["add_exp"].toInt());
         }
         // Sent after both branches, when the model already holds the new values.
         model->sendEvent(InfoPetManager::EVENT_UPDATE_SOUL);
       });
}

// Releases the pet in two requests. The first only asks what would be given back and shows it; the
// second, sent when the player agrees, deletes the pet and books the returns. A pet in the lineup
// is refused before either is sent.
void PetControl::DeletePet() {
  const Ref<InfoPet> pet = model_->curPet;
  if (!pet) return;
  if (pet->pet_position > 0) return RAlert::floatMsg(Lan::t(kReleaseLinedUp));
  // The id is fixed here, so the pet the player agreed to release is the one deleted, whatever is
  // current by then.
  const int petId = pet->id;
  send(SERVICE_PRE_DELETE_PET, {uid_, petId}, [model = model_, uid = uid_, petId](const Value& content) {
    const auto release = [model, uid, petId] {
      send(SERVICE_DELETE_PET, {uid, petId}, [model](const Value& answer) {
        // The returns are read again from the deletion's own answer, not from the preview.
        const Value& back = answer["back_info"];
        const DropList items = releaseReturns(back);
        if (back["back_shoudan"].isList() && !back["back_shoudan"].empty()) {
          // The beast pills are one count in the model, so they are added as a number, unlike the
          // soul stones, which go in as a list.
          model->addShoudan(back["back_shoudan"][0]["num"].toInt());
        }
        // Only the soul stones among them match a stone of the page.
        Value returned = Value::list();
        for (const DropRecord& item : items) returned.push(item.toValue());
        model->addShouhunList(returned);
        model->deletePet(answer["id"].toInt());
        RAlert::floatMsg(Lan::t(kReleased, RTools::dropListToText(items, false)));
      });
    };
    CAwardShow::AwardShowOK(releaseReturns(content["back_info"]),
                            {.txt = Lan::t(kReleaseGives), .isOK = true, .onOk = release, .isCancel = true});
  });
}

void PetControl::changePetName() {
  if (!model_->curPet) return;
  PetChangeNamePanel::open(model_, guard([this](const std::string& name) { rename(name); }));
}

void PetControl::rename(const std::string& name) {
  const Ref<InfoPet> pet = model_->curPet;
  if (!pet) return;
  send(SERVICE_RENAME, {uid_, pet->id, name}, [model = model_, pet, name](const Value& content) {
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -content["cost_gold"].toNumber());
    // The current pet is renamed through the model; if the player has turned to another, only the
    // captured pet's field is written and the current one keeps its name.
    if (model->curPet == pet) {
      model->changeName(name);
    } else {
      pet->pet_name = name;
    }
    RAlert::floatMsg(Lan::t(kRenamed));
  });
}

// Raises the potential experience by pills or gold, as type says. The new values are copied into
// the captured pet field by field, so they reach the right pet even if another is current.
void PetControl::addPotentialExp(int type) {
  const Ref<InfoPet> pet = model_->curPet;
  if (!pet) return;
  send(SERVICE_UP_POTENTIAL, {uid_, pet->id, type}, [model = model_, pet](const Value& content) {
    // Must be read before the fields are overwritten, as the message shows the gain: 120 before
    // and 150 after gives 30.
    const int before = pet->pet_potential_exp;
    const Value& info = content["new_pet_info"];
    pet->pet_potential_lv = info["pet_potential_lv"].toInt();
    pet->pet_potential_exp = info["pet_potential_exp"].toInt();
    pet->use_shoudan_times = info["use_shoudan_times"].toInt();
    pet->use_gold_times = info["use_gold_times"].toInt();
    pet->cost_shoudan = info["cost_shoudan"].toInt();
    pet->cost_gold = info["cost_gold"].toInt();
    model->sendEvent(InfoPetManager::EVENT_UPDATE_PET);
    const Value& resource = content["resource"];
    // Here num is the new total, so it replaces the count instead of being added: type 1 is the
    // pills, anything else the gold.
    if (resource["type"].toInt() == 1) {
      if (model->infoPanel) model->infoPanel->shoudan = resource["num"].toInt();
      model->sendEvent(InfoPetManager::EVENT_UPDATE_SHOUDAN);
    } else {
      UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, resource["num"].toNumber());
    }
    RAlert::floatMsg(Lan::t(kPotentialGained, kGreen, pet->pet_potential_exp - before));
  });
}

void PetControl::upPptential() {
  const Ref<InfoPet> pet = model_->curPet;
  if (!pet) return;
  send(SERVICE_UP_POTENTIAL_LV, {uid_, pet->id}, [model = model_, pet](const Value& content) {
    // Only level and experience are taken over; the answer's costs and use counts are not read
    // here.
    pet->pet_potential_lv = content["new_pet_info"]["pet_potential_lv"].toInt();
    pet->pet_potential_exp = content["new_pet_info"]["pet_potential_exp"].toInt();
    model->sendEvent(InfoPetManager::EVENT_UPDATE_PET);
    RAlert::floatMsg(Lan::t(kPotentialLevel, pet->pet_potential_lv));
  });
}

// The lit picture comes first, the unlit second; an unknown position gives two nulls.
std::pair<Ref<Bitmap>, Ref<Bitmap>> PetControl::getFu(int type) const {
  const auto* pictures = positionPictures(type);
  if (!pictures) return {};
  return {sheets_->getBitmap(pictures->lit), sheets_->getBitmap(pictures->unlit)};
}

Ref<Bitmap> PetControl::getZhenwei(int type) const {
  const auto* pictures = positionPictures(type);
  return pictures ? sheets_->getBitmap(pictures->emblem) : nullptr;
}

std::string PetControl::getAttrIconURL(std::string_view type) {
  // By attribute number: hp, attack, defense, shenfa, bone, in_force.
  constexpr int kIcons[] = {6, 1, 7, 2, 3, 4};
  // Attribute numbers start at 1 and 0 means an unknown type, which gives an empty path. Defense
  // is number 3, so it reads entry 2 and gets img_skill_effect_7.png.
  const int index = InfoPetManager::getAttrIndex(type);
  return index == 0 ? "" : concat("assets/images/img/img_skill_effect_", kIcons[index - 1], ".png");
}

// An unknown type still adds a bitmap to the parent, with an empty path.
Ref<PSwfBitmap> PetControl::getAttrIcon(Sprite& parent, std::string_view type, double x, double y) const {
  return parent.addAt<PSwfBitmap>({x, y}, getAttrIconURL(type));
}
