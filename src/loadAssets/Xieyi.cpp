/*
 * Decides from the app type and subtype whether agreement is due, and holds back the caller's
 * continuation until the player presses OK. The answer is kept in a user file, so a later call
 * finds it and continues at once.
 */
#include "loadAssets/Xieyi.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/storage/UserFile.h"
#include "loadAssets/LoadAlert.h"
#include "platform/data/Value.h"
#include "platform/device/Device.h"
#include "ui/button/ButClass.h"

namespace {

constexpr char kRecordFile[] = "gameXieyi.data";
constexpr int kWidth = 540;
constexpr int kHeight = 260;
constexpr Point kOkPlace{95, 165};
constexpr Point kViewPlace{325, 165};

bool isRequired() {
  // Type 7 with subtype 3 skips the question, for instance, while type 7 with subtype 4 gets it.
  const int subType = ConfigManager::brenlo_small_type;
  switch (ConfigManager::APP_type) {
    case 7: return subType != 3;
    case 8: return subType != 22 && subType != 25;
    case 11: return true;
    default: return ConfigManager::gameStartTest;
  }
}

}  // namespace

void Xieyi::ask(Action done) {
  if (!isRequired() || UserFile::getFile(kRecordFile)["agree"].toInt() == 1) return done();

  const auto content = make<RSprite>(true);
  const Weak<LoadAlert> prompt = LoadAlert::showPanel(content, kWidth, kHeight);
  content->addLabel({kWidth / 2, 85}, kQuestion, {.color = LoadAlert::kTextColor, .align = TextAlign::Center});

  const std::string& folder = GameManager::gameLoadAssets;
  const StatePaths ok{folder + "btn_ok_up.png", folder + "btn_ok_down.png", folder + "btn_ok_disabled.png"};
  content
      ->addAt<RLoaderButton>(kOkPlace, ok,
                             [prompt, done] {
                               // Recorded before `done` runs, so an `ask` made from there on
                               // already finds the agreement.
                               recordAgreement();
                               done();
                               prompt->close();
                             })
      ->sound = false;
  // This only opens the page; the prompt stays up, still waiting for OK.
  content->addAt<ButClass>(kViewPlace, folder + "btn_chakan_", toURL)->sound = false;
}

void Xieyi::recordAgreement() { UserFile::saveFile(Value::object({{"agree", 1}}), kRecordFile); }

void Xieyi::toURL() { Device::openUrl(ConfigManager::settings().agreementPage); }
