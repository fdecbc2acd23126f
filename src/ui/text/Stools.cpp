/*
 * Looks up a name colour and a job name for other players, and builds labels whose format is
 * adjusted once their text has been laid out.
 */
#include "ui/text/Stools.h"

#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/alliance/AllianceJobTb.h"
#include "ui/text/RTextField.h"

namespace {

constexpr int kTooHigh = 90;
constexpr int kSmallerSize = 20;

}  // namespace

namespace Stools {

int getUserColorByLevel(int level) { return UserDataManager::colorGrade(level); }

std::string getJobByJobId(int jobId) {
  const auto job = getTb<AllianceJobTb>(jobId);
  return job ? job->name : "";
}

Ref<TextField> setTxt(double width, double x, double y, std::string html, uint32_t color, double size, TextAlign align,
                      bool underline, bool multiline, bool bold) {
  const auto field = RTextField::label(
      {x, y}, std::move(html),
      {.color = color, .size = size, .bold = bold, .width = width, .align = align, .wrap = multiline});
  // The label's own format is changed and set back, so that its colour, weight and alignment stay.
  TextFormat format = field->format();
  format.underline = underline;
  // Measured at the size asked for: lines that take 96 pixels together go to size 20, lines that
  // take 89 keep theirs.
  if (field->textHeight() >= kTooHigh) format.size = kSmallerSize;
  field->setFormat(std::move(format));
  return field;
}

}  // namespace Stools
