/*
 * Builds the rename dialog and sends the confirmed name to the server. The OK button hands the
 * typed text to rename, which leaves the cached disciple alone until the server has answered with
 * success. Only then is the name written into the shared DiziDataManager cache and
 * CHANGE_DIZI_NAME emitted, so that panels such as DiziTrainMidPanel redraw from the cache.
 */
#include "view/ui/dizi/train/DiziChangeName.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/text/PInputText.h"
#include "view/ui/dizi/data/DiziDataManager.h"

namespace {

enum Text { kNotTheLeader = 21082, kBaseName = 21083, kRenamed = 21084, kEmptyName = 21085 };

constexpr int kWidth = 650;
constexpr int kHeight = 335;
constexpr Point kBackgroundAt{175, 92};
constexpr Point kInputAt{235, 110};
constexpr Point kBaseNameAt{0, 196};
constexpr int kWideCharacters = 10;

void rename(int npcID, const std::string& name) {
  if (name.empty()) return RAlert::floatMsg(Lan::t(kEmptyName));
  // Captures by value, because the answer can arrive after rename has returned.
  const auto onAnswer = [=] {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kRenamed));
    DiziDataManager& cache = DiziDataManager::getInstance();
    // Looked up again by id, since the disciple may have left the cache while the request was
    // under way; the event goes out even then.
    if (const auto disciple = cache.findDizi(npcID)) disciple->npcName = name;
    cache.emit(DiziEvents::CHANGE_DIZI_NAME, {npcID, name});
  };
  RCircleLoading::send(DiziChangeName::SERVICE_RENAME, {playerId(), npcID, name}, {.success = onAnswer});
}

}  // namespace

void DiziChangeName::open(int npcID) {
  const DiziDataManager& cache = DiziDataManager::getInstance();
  if (npcID == cache.zm_id) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNotTheLeader));

  const auto content = make<RSprite>(true);
  content->addImage(kBackgroundAt, "assets/images/ui/nowDizi/bg_changeName.swf");
  const auto input = content->addAt<PInputText>(kInputAt);
  input->setWH(180, 30);
  input->setMaxLength(kWideCharacters);
  const auto hero = getTb<NPCTb>(cache.findDizi(npcID)->systemNpcID);
  content->addLabel(kBaseNameAt, Lan::t(kBaseName) + (hero ? hero->name() : ""),
                    {.color = ColorManager::TXT_COLOR_BLACK, .width = kWidth, .align = TextAlign::Center});
  // The lambda keeps its own reference to the input field and reads the text when OK is pressed,
  // not when the dialog opens.
  PAlertPanel::showMyPanel("change_dizi_name", content, kWidth, kHeight,
                           {.title = "assets/images/img/title_name.png",
                            .ok = true,
                            .onOk = [=] { rename(npcID, input->text()); },
                            .cancel = true});
}
