/*
 * Runs the start-up as a chain of steps, from the language table through layers, edition, version
 * check, logos, agreement and asset update to the login screen. A step hands the next one on as a
 * callback, so a step that never calls back holds the whole start. What differs between editions
 * comes from EditionPlan, while screens and pop-ups are reached through StartPorts and the channel
 * through the adapter. The results are left in the static fields of ConfigManager and GameManager,
 * which later steps read. Once the handlers are armed, the object also answers the keys.
 */
#include "app/GameStart.h"

#include "app/AppVersionValidation.h"
#include "app/DesignSize.h"
#include "app/EditionPlan.h"
#include "app/StartPorts.h"
#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/Settings.h"
#include "core/assets/CAssetsFileBtye.h"
#include "core/assets/UrlLoaders.h"
#include "core/channel/ChainAdSdkManager.h"
#include "core/channel/IHelper.h"
#include "core/rtools/Device.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "model/Heartbeat.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/text/TextField.h"
#include "server/PHPPlatformServer.h"

namespace {

constexpr int kSceneBackgroundTop = 84;
constexpr auto kActivationReportDelay = 0.5s;
constexpr Rect kLogPanel{10, 10, 500, 500};
constexpr int kExtraFigures[] = {7700001, 7700002, 7700003, 7700004};
constexpr Key kMenuKey{0x1000012};

constexpr uint32_t kTextExitQuestion = 1157;
constexpr uint32_t kTextNewVersionTitle = 1189;
constexpr uint32_t kTextNewVersion = 1190;

// Dereferences the shared manager without a test, so it must be set before the first step that
// needs it. MainYuenanAdGoogle::handOver sets it before it creates GameStart.
IChainAdSdkManager& adapter() { return *ChainAdSdkManager::SDKManager; }

// Asked anew at each step, because the developer screen may change the edition.
EditionPlan plan() { return EditionPlan::of(Edition::current()); }

// A step whose port is not wired counts as done at once, so the chain goes on without it.
void runStep(const StartPorts::Step& step, Action done) { step.isWired() ? step(std::move(done)) : done(); }

// The word names both the language table and the folder of loading pictures, so a new area needs
// both under the same word.
std::string areaWord() {
  switch (ConfigManager::areaLan) {
    case kAreaTaiwan: return "tw";
    case kAreaKorea: return "korea";
    case kAreaVietnam: return "yuenan";
    default: return "cn";
  }
}

// Needs the three layers and the stage in GameManager, so buildLayers sets them first. A 1920 by
// 1080 screen gives a height of 768, a width of 1365, a scale of 1.41 (1.40625 rounded up) and
// offsets of 170 and 0. MstageWidth and MstageHeight keep the 1920 and 1080, while the stage and
// window fields hold the design size.
void applyDesignSize(const DesignSize& size) {
  GameManager::MstageWidth = size.longSide;
  GameManager::MstageHeight = size.shortSide;
  GameManager::stageScale = size.scale;
  GameManager::windowsWidth = GameManager::stageWidth = size.width;
  GameManager::windowsHeight = GameManager::stageHeight = size.height;
  GameManager::offsetX = size.offsetX;
  GameManager::offsetY = size.offsetY;
  GameManager::sceneBgY = kSceneBackgroundTop;
  for (const auto& layer : {GameManager::gameBox, GameManager::lodingBox, GameManager::notMouseBox}) {
    layer->setScale(size.scale);
  }
  GameManager::stage->setDesignMatrix(Matrix::scaling(size.scale, size.scale));
}

// Sets where assets are read from and whether they come from the server. The copy folder is set in
// either mode; with packaged assets the reading folder is the package, otherwise it is the copy
// folder itself.
void applyAssetMode(EditionPlan::Assets mode) {
  const bool packaged = mode == EditionPlan::Assets::MarkerRule ? Files::exists(Folders::package() + "/big.txt")
                                                                : mode == EditionPlan::Assets::PackagedCopy;
  ConfigManager::assetsFileCopy =
      ConfigManager::deviceType == kDeviceIos ? Folders::cache() + "/assets" : Folders::storage() + "/assets";
  ConfigManager::assetsFile = packaged ? Folders::package() + "/assets" : ConfigManager::assetsFileCopy;
  ConfigManager::isLoadServerFile = !packaged;
}

// Empty strings in the plan leave the values that MainYuenanAdGoogle wrote, so a plan can override
// one of them without repeating the others.
void applyPlan(const EditionPlan& plan) {
  const std::string api = ConfigManager::settings().centreUrl + "center/api/";
  if (!plan.dataEndpoint.empty()) ConfigManager::ServerDataURL = api + plan.dataEndpoint;
  if (plan.hasApiFolder) ConfigManager::ServerAPIURL = api;
  if (!plan.opid.empty()) ConfigManager::opid = plan.opid;
  if (!plan.appUser.empty()) ConfigManager::appUser = plan.appUser;
  applyAssetMode(plan.assets);

  // Written without a condition, unlike the fields above, so a plan without palMo also clears it.
  ConfigManager::PalMo = plan.palMo;
  // A package without the file yields an empty code and does not stop the start.
  ConfigManager::PalMo_F = plan.readsPalMoCode
                               ? Files::readText(Folders::package() + "/assets/pmConfig/palmo_f.txt").value_or("")
                               : plan.palMoCode;
  if (plan.hasExtraFigures) {
    // Appends to both lists and keeps what they hold. A second call would add the same four
    // figures again.
    for (auto* figures : {&ConfigManager::userIdList, &ConfigManager::createUserIdList}) {
      figures->insert(figures->end(), std::begin(kExtraFigures), std::end(kExtraFigures));
    }
  }
}

void offerDownload(const NewerClient& client) {
  // Holds its own copy of the address, because the dialog is answered long after the caller's
  // NewerClient is gone.
  const Action download = [url = client.downloadUrl] { Device::openUrl(url); };
  if (GameManager::helper) {
    GameManager::helper->alert(Lan::t(kTextNewVersionTitle), Lan::t(kTextNewVersion, client.version), download);
  } else {
    StartPorts::showAlert(Lan::t(kTextNewVersion, escapeHtml(client.version)), download, nullptr);
  }
}

void showLogPanel() {
  const auto panel =
      GameManager::stage->addAt<TextField>(kLogPanel.topLeft(), TextFormat{.size = 16, .color = 0xFFFFFF});
  panel->setSize(kLogPanel.width, kLogPanel.height);
  panel->setWordWrap(true);
  panel->setMouseEnabled(false);
  panel->setText("isLog");
  GameManager::logText = panel;
}

void fetchReviewPrompts() {
  CGetUrlByte(Loop::forever(), ConfigManager::assetsInfoURL + "brenload.data", [](std::optional<Bytes> bytes) {
    // When the download fails, Ad_pinglun_info keeps its old value.
    if (bytes) ConfigManager::Ad_pinglun_info = Amf3::decode(Zlib::uncompress(*bytes).valueOr()).valueOr();
  });
}

void reportActivation() {
  // Stands outside the try block and ahead of the report, so an exception from the channel cannot
  // cost the prompts.
  if (plan().hasReviewPrompts) fetchReviewPrompts();
  try {
    adapter().reportActivateEvent();
  } catch (const std::exception&) {
    // The channel's statistics must not disturb the start.
  }
}

}  // namespace

GameStart::GameStart() {
  // Once only, so that taking the box off the stage and adding it again would not run the start-up
  // a second time.
  on(kAddedToStage, [this] { loadLanguage(); }, {.once = true});
}

void GameStart::loadLanguage() {
  const std::string word = areaWord();
  // Only "cn" goes without a suffix; "korea", for instance, gives "img_assets_loading_korea/". It
  // is set before the table is loaded because the failure message below names the folder.
  GameManager::gameLoadAssets = word == "cn" ? "img_assets_loading/" : "img_assets_loading_" + word + "/";
  if (!Lan::load(word)) {
    Log::line("cannot start: no language table in " + Folders::package() + "/" + GameManager::gameLoadAssets);
    // Ends the chain here: no later step is started without a language table.
    return Loop::quit(1);
  }
  FontManager::load([this] { buildLayers(); });
}

void GameStart::buildLayers() {
  Stage& stage = Stage::get();
  GameManager::stage = &stage;
  GameManager::gameBox = this;
  GameManager::lodingBox = stage.add<Sprite>();
  // Only what lies on it takes presses: a fading cover that has let them go must not leave them to the layer.
  GameManager::lodingBox->setMouseEnabled(false);
  GameManager::notMouseBox = stage.add<Sprite>();
  GameManager::notMouseBox->setMouseEnabled(false);
  // With the children off as well, presses pass through everything on this layer. The loading
  // layer above leaves its children on, so they can still take them.
  GameManager::notMouseBox->setMouseChildren(false);
  GpuStageStart::relayStagePresses();
  applyDesignSize(DesignSize::forScreen(stage.stageWidth(), stage.stageHeight()));

  // Makes endLoading create the asset file and prepare its pictures.
  ConfigManager::assetsLoadState = true;
  ConfigManager::isLoadServerFile = false;
  // A normal start applies the edition at once. A developer start hands over to the developer
  // screen and goes from there straight to the version check.
  if (!ConfigManager::gameStartTest) return applyEdition();
  runStep(StartPorts::showDeveloperScreen, [this] { checkVersion(); });
}

void GameStart::applyEdition() {
  const EditionPlan edition = plan();
  ConfigManager::isSkillMC = true;
  // Lifts the test mark that writeEdition set, because readVersionRows looks for a newer client
  // only while TEST is 0.
  ConfigManager::TEST = 0;
  applyPlan(edition);

  // The message stays up through the version check and the logos, until askAgreement closes it.
  if (edition.showsWaitingMessage) StartPorts::showWaiting("等待驗證，請稍等。。。");
  // Returning here keeps checkVersion from running twice, since the adapter's callback already
  // starts it. An InitBeforeLogos adapter matches neither line and gets its init in showLogos.
  if (edition.adapter == EditionPlan::Adapter::InitAndWait) return adapter().init([this] { checkVersion(); });
  if (edition.adapter == EditionPlan::Adapter::Init) adapter().init();
  checkVersion();
}

// Whichever way is chosen, the chain goes on at armHandlers, unless the rows hold a newer client.
// The server request also gets that step as its second callback, beside the one that reads the
// rows.
void GameStart::checkVersion() {
  const Action next = [this] { armHandlers(); };
  switch (plan().versionCheck) {
    case EditionPlan::VersionCheck::None: return next();
    case EditionPlan::VersionCheck::Adapter: return adapter().checkVersion(next);
    case EditionPlan::VersionCheck::Rows:
      return PHPPlatformServer([this](const std::string& text) { readVersionRows(text); }, next, false)
          .sendData(ConfigManager::contentAddress("serverVersion.txt"));
  }
}

void GameStart::readVersionRows(const std::string& text) {
  const Value rows = Json::parseLenient(text).valueOr();
  // A reply that is not a list counts as no newer client, so the start goes on. The same holds
  // while TEST is not 0.
  const auto newer = rows.isList() && ConfigManager::TEST == 0 ? AppVersionValidation::validation(rows) : std::nullopt;
  // An old client goes no further.
  newer ? offerDownload(*newer) : armHandlers();
}

// Comes after the version check, so a client that was offered a download has neither heartbeat nor
// key handling from here.
void GameStart::armHandlers() {
  GameManager::heartbeat = make<Heartbeat>();
  StartPorts::startAchievementPopUps();
  listen(GameManager::stage, Keyboard::kDown, [this](KeyEvent& event) { onKey(event); });
  listen(GameManager::stage, Stage::kExiting, [] { RTools::exit(); });
  Device::setKeepAwake(true);
  if (GameManager::Islog) showLogPanel();
  showLogos();
}

void GameStart::showLogos() {
  const Action logos = [this] {
    const Action next = [this] { askAgreement(); };
    switch (plan().logo) {
      case EditionPlan::Logo::None: return next();
      case EditionPlan::Logo::Korea: return runStep(StartPorts::showKoreaLogos, next);
      case EditionPlan::Logo::Channel: return runStep(StartPorts::showChannelLogo, next);
    }
  };
  // For InitBeforeLogos the logos wait for the adapter's callback. The plan is read again when
  // they start, so the logo follows the edition of that moment.
  plan().adapter == EditionPlan::Adapter::InitBeforeLogos ? adapter().init(logos) : logos();
}

void GameStart::askAgreement() {
  StartPorts::closeWaiting();
  // Runs off a timer and does not wait for the answer to the agreement.
  after(kActivationReportDelay, reportActivation);
  runStep(StartPorts::askAgreement, [this] { updateAssets(); });
}

void GameStart::updateAssets() {
  // Only a developer start can skip the update this way. A normal start calls the port even with
  // packaged assets.
  const bool usesPackagedAssets = ConfigManager::gameStartTest && !ConfigManager::isLoadServerFile;
  if (usesPackagedAssets || !StartPorts::updateAssets.isWired()) return endLoading();
  StartPorts::updateAssets(ConfigManager::assetsInfoURL,
                           concat(ConfigManager::version, "_", ConfigManager::deviceType, "_files.xml"),
                           [this] { endLoading(); });
}

void GameStart::endLoading() {
  // Comes before any login screen is opened, so the asset file already exists when the screens are
  // built.
  if (ConfigManager::assetsLoadState) {
    GameManager::assetsFile = make<CAssetsFileBtye>();
    GameManager::assetsFile->preparePictures();
  }
  StartPorts::startTapEffect();
  switch (plan().login) {
    case EditionPlan::Login::Standard: return StartPorts::openLogin();
    case EditionPlan::Login::PublisherScreens: return StartPorts::openPublisherLogin();
    // The login opens from the callback of the start screen, or at once if that screen is not
    // wired.
    case EditionPlan::Login::AfterKoreaStart: return runStep(StartPorts::showKoreaStartScreen, StartPorts::openLogin);
    case EditionPlan::Login::AfterMakerLogo: return runStep(StartPorts::showMakerLogo, StartPorts::openLogin);
  }
}

void GameStart::onKey(KeyEvent& event) {
  // Back is held from the platform's own handling even if no question is shown in the end.
  if (event.key == Key::Back) event.preventDefault();
  if (event.key == Key::Back || event.key == kMenuKey) askToExit();
  // In a text field the key only moves the caret.
  if (event.key == Key::Home && !GameManager::stage->focus()) SoundManager::getInstance().clearBack(false);
}

// The key asks whether to leave; pressed again while the question is open, it answers no, as a dialog's own back does.
void GameStart::askToExit() {
  // The member is emptied before the stored function runs, so the prompt already counts as closed
  // during that call.
  if (cancelExitPrompt_) return std::exchange(cancelExitPrompt_, nullptr)();
  // The channel is asked first; when it returns false, no prompt of ours is opened.
  if (!adapter().KeyboardBACK()) return;
  // Both answers run this, so the next press opens a new prompt instead of cancelling one that is
  // gone.
  const Action forget = [this] { cancelExitPrompt_ = nullptr; };
  const Action exit = [forget] {
    forget();  // The channel may refuse the exit.
    RTools::exit();
  };
  cancelExitPrompt_ = StartPorts::showAlert(Lan::t(kTextExitQuestion), exit, forget);
}
