// The chapter overview: the chapters reached, the bosses and the award of the chosen one, and the stage that is next.
#pragma once

#include "view/ui/BasicUI.h"

class AwardBox;
class DropBox;
class HeroBox;
class RButton;
struct ChapterOverview;

class NewChuangDangUI : public BasicUI {
 public:
  static NewChuangDangUI& getInstance() { return singleton<NewChuangDangUI>(); }

 private:
  void onShow(const Value& data) override;
  void build();
  void buildAwardBand();
  void buildNextStageBand();
  void requestChapter(int chapterId);
  void showChapter(const ChapterOverview& chapter);
  // Offers the go button to the tutorial while the story can go on, and takes it back while it cannot.
  void offerGo(bool live);
  void showAward(const ChapterOverview& chapter);
  void showNextStage(const ChapterOverview& chapter);
  void takeAward();

  // All of it starts afresh at each opening.
  struct Opening {
    int playerChapter = 0;
    int shownChapter = 0;
    bool nextStageFilled = false;
    Ref<DisplayObject> giftSparkle;
    Ref<HeroBox> stages;
    Ref<TextField> progress;
    Ref<Bitmap> awardTitle;
    Ref<AwardBox> awards;
    Ref<RButton> getAward;
    Ref<Bitmap> passedStamp;
    Ref<TextField> note;
    Ref<DropBox> drops;
    Ref<RButton> go;
    Ref<DisplayObject> goLight;
  };
  Opening now_;
};
