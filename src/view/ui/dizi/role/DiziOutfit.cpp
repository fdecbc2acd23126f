/*
 * Sends the requests that change what a disciple carries and applies each answer to the cache. A
 * thing is either in a disciple's body record or in one of the free lists, so each change moves it
 * from one side to the other. send() is the common path: it makes sure of a body record, lets the
 * caller's `apply` change the cache, and then runs `done`. Dressing and undressing completely
 * share changeAll(), which rebuilds the body from the answer.
 */
#include "view/ui/dizi/role/DiziOutfit.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/ui/dizi/data/DiziDataManager.h"

namespace DiziOutfit {
namespace {

constexpr int kSkillRemoved = 21045;
constexpr int kSkillEquipped = 21046;
constexpr int kArtRemoved = 21090;
constexpr int kArtEquipped = 21091;

// With the language texts of their names.
constexpr std::pair<int InfoDiziEquip::*, int> kStats[] = {
    {&InfoDiziEquip::attack, 1227}, {&InfoDiziEquip::defense, 1228}, {&InfoDiziEquip::hp, 1226},
    {&InfoDiziEquip::bone, 1230},   {&InfoDiziEquip::shenfa, 1229},  {&InfoDiziEquip::inForce, 1231}};

DiziDataManager& cache() { return DiziDataManager::getInstance(); }

// `apply` gets the answer, and the disciple's carried things: an empty record when they were never loaded.
template <class Apply>
void send(const char* request, int npcID, const Value::List& arguments, Action done, Apply apply) {
  // The player and the disciple lead the arguments of each request sent here; the callers add only
  // what follows.
  Value::List params{playerId(), npcID};
  params.insert(params.end(), arguments.begin(), arguments.end());
  const auto onAnswer = cache().guard([=](const Value& content) {
    if (!cache().DicDiziPlugin.contain(npcID)) {
      // `apply` works on a reference, so there has to be a record even for a disciple whose things
      // were not loaded.
      cache().DicDiziPlugin.add(npcID, make<InfoDiziNpcBody>(Value()));
    }
    apply(content, *cache().DicDiziPlugin.getValue(npcID));
    // Comes last, so that a redraw in `done` finds the cache already changed.
    done();
  });
  RCircleLoading::send(request, params, {.success = onAnswer});
}

void setFree(const Ref<InfoDiziEquip>& item) {
  // Callers pass on whatever came off a slot, which may be nothing.
  if (!item) return;
  item->setPosition(0);
  cache().DicEquips.add(item->id, item);
}

void setFree(const Ref<InfoDiziSkill>& skill) {
  if (!skill) return;
  skill->position = 0;
  // Skills are filed by systemSkillID, gear by its own id; take() must be given the matching key.
  cache().DicSkills.add(skill->systemSkillID, skill);
}

// A free art goes by its own id: the level in force belonged to its wearer's mind-state.
void setArtFree(int artID) {
  if (artID > 0) cache().DicXinfas.add(artID, InfoDiziXinfa::fromId(artID));
}

template <class T>
Ref<T> take(HashMap<int, Ref<T>>& free, int id) {
  // The reference is held before the entry goes, so the record outlives its removal. An id that is
  // not free gives an empty result, which callers test.
  const Ref<T> record = free.getValue(id);
  free.remove(id);
  return record;
}

void takeAllOff(InfoDiziNpcBody& body) {
  // std::exchange empties the body's list first and the loop runs over the old contents, so
  // nothing is both worn and free afterwards.
  for (const auto& item : std::exchange(body.equipList, {})) setFree(item);
  for (const auto& skill : std::exchange(body.skillList, {})) setFree(skill);
  if (const auto art = std::exchange(body.xinfa, nullptr)) setArtFree(art->xinfa_max);
}

void updateDizi(int npcID, const Value& object) {
  if (const auto disciple = cache().findDizi(npcID)) disciple->update(object);
}

void updateSmart(int npcID, const Value& smart) { updateDizi(npcID, Value::object({{"smart", smart}})); }

// `npc` in the answer is all that he carries afterwards.
void changeAll(const char* request, int npcID, bool dresses, Action done) {
  // Read before sending: once the answer is in, send() has added an empty record and the disciple
  // would always look known.
  const bool wasKnown = cache().DicDiziPlugin.contain(npcID);
  send(request, npcID, {}, std::move(done), [=](const Value& content, InfoDiziNpcBody& body) {
    // The old things all go free first, then what he wears now is removed again. An item 5 worn
    // before and after enters DicEquips here and leaves it below.
    takeAllOff(body);
    // When undressing, the body stays empty and the removals below find nothing to do.
    if (dresses) body.update(content["npc"]);
    for (const auto& item : body.equipList) cache().DicEquips.remove(item->id);
    for (const auto& skill : body.skillList) cache().DicSkills.remove(skill->systemSkillID);
    if (body.xinfa) cache().DicXinfas.remove(body.xinfa->xinfa_max);
    // For an unknown disciple takeAllOff() had nothing to return, so the free lists would lack his
    // former things; they are loaded anew instead.
    if (!wasKnown) cache().dropFreeLists();  // Only the server knows what he took off.
    updateDizi(npcID, content["npc_info"]["basic"]);
  });
}

}  // namespace

void load(int npcID, Action done) {
  const auto onAnswer = cache().guard([=](const Value& content) {
    cache().DicDiziPlugin.add(npcID, make<InfoDiziNpcBody>(content));
    done();
  });
  PHPServer::getInstance().sendData("LianGongService.getNPCInfo", {playerId(), npcID}, {.success = onAnswer});
}

void setEquip(int npcID, const InfoDiziEquip& item, int position, Action done) {
  const auto apply = [npcID](const Value& content, InfoDiziNpcBody& body) {
    updateDizi(npcID, content["npc_basic"]);
    // Item and slot are taken from the answer, not from the request, so the cache follows what the
    // server did.
    const int itemID = content["user_matter_id"].toInt();
    const int slot = content["position"].toInt();
    // Slot 0 means taking off: nothing arrives, and the item is looked for on the body instead.
    const Ref<InfoDiziEquip> arriving = slot > 0 ? take(cache().DicEquips, itemID) : nullptr;
    if (arriving) arriving->setPosition(slot);
    const Ref<InfoDiziEquip> leaving = arriving ? body.installEquip(slot, arriving) : body.uninstallEquip(itemID);
    setFree(leaving);

    // One item decides the match: the new one when something was put on, otherwise the one that
    // came off.
    const Ref<InfoDiziEquip> moved = arriving ? arriving : leaving;
    if (const auto disciple = cache().findDizi(npcID); disciple && moved) {
      disciple->setEquipMatch(moved->sysMatterID, slot > 0);
    }
    if (const std::string lines = statChanges(arriving, leaving); !lines.empty()) {
      SFloatTextEff::getInstance().addNormalFloat(lines);
    }
  };
  send("LianGongService.setZhuangbeiPosition", npcID, {item.id, position}, std::move(done), apply);
}

void setSkill(int npcID, const InfoDiziSkill& skill, int position, Action done) {
  const auto apply = [npcID](const Value& content, InfoDiziNpcBody& body) {
    updateSmart(npcID, content["smart"]);
    const int skillID = content["sys_skill_id"].toInt();
    const int slot = content["position"].toInt();
    if (slot <= 0) {
      // Taking off looks the skill up on the body; putting on takes it from the free list, and the
      // skill it pushes out of the slot goes back there.
      setFree(body.uninstallSkill(skillID));
    } else if (const auto arriving = take(cache().DicSkills, skillID)) {
      arriving->position = slot;
      setFree(body.installSkill(slot, arriving));
    }
    RAlert::floatMsg(Lan::t(slot > 0 ? kSkillEquipped : kSkillRemoved));
  };
  send("LianGongService.setSkillPositions", npcID, {skill.systemSkillID, position}, std::move(done), apply);
}

void setXinfa(int npcID, const InfoDiziXinfa& art, bool wear, Action done) {
  if (!wear) {
    return send("XinfaService.cancelPosition", npcID, {}, done, [](const Value& content, InfoDiziNpcBody& body) {
      body.xinfa.reset();
      setArtFree(content["sys_xinfa_id"].toInt());
      RAlert::floatMsg(Lan::t(kArtRemoved));
    });
  }
  send("XinfaService.setPosition", npcID, {art.xinfa_max}, done, [](const Value& content, InfoDiziNpcBody& body) {
    cache().DicXinfas.remove(content["sys_xinfa_id"].toInt());
    // Must precede the assignment below, which drops the old art. Changing from art 12 to art 15
    // takes 15 off the free list and puts 12 on it.
    if (body.xinfa) setArtFree(body.xinfa->xinfa_max);
    body.xinfa = make<InfoDiziXinfa>(content["xinfa"]);
    RAlert::floatMsg(Lan::t(kArtEquipped));
  });
}

void moveSkill(int npcID, const InfoDiziSkill& skill, int position, Action done) {
  send("LianGongService.setSkillPositions", npcID, {skill.systemSkillID, position}, std::move(done),
       [npcID](const Value& content, InfoDiziNpcBody& body) {
         // A move can affect more than one slot, so the whole list is replaced by the server's.
         // Nothing becomes free, and DicSkills stays untouched.
         body.skillList = toRecords<InfoDiziSkill>(content["skill"]["skill"]);
         updateSmart(npcID, content["smart"]);
       });
}

void allUp(int npcID, Action done) { changeAll("LianGongService.allUp", npcID, true, std::move(done)); }

void allDown(int npcID, Action done) { changeAll("LianGongService.allDown", npcID, false, std::move(done)); }

// Compares stat by stat, with a missing item counting as zeros. Attack 50 replacing 30 gives a
// green " +20"; taking off an item with 15 hp gives a red " -15", whose minus comes from the
// number itself. Equal stats give no line, so two equal items give an empty string.
std::string statChanges(Arg<const InfoDiziEquip> arriving, Arg<const InfoDiziEquip> leaving) {
  std::string lines;
  for (const auto& [stat, name] : kStats) {
    // Widened before subtracting, so two int values far apart cannot overflow.
    const int64_t change = int64_t{arriving ? *arriving.*stat : 0} - (leaving ? *leaving.*stat : 0);
    if (change == 0) continue;
    const char* color = change > 0 ? ColorManager::HTML_COLOR_GREEN : ColorManager::HTML_COLOR_RED_LIGHT;
    lines += Lan::t(name) + RTools::textAddColor(concat(change > 0 ? " +" : " ", change), color) + "<br/>";
  }
  return lines;
}

}  // namespace DiziOutfit
