/*
 * Lays the four arrows on one spot and shows the child whose index equals the grade, so grade 2
 * shows "else/img_arrow_3".
 */
#include "view/ui/dizi/widgets/DiziSkillRate.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"

DiziSkillRate::DiziSkillRate(int grade, double x, double y, Arg<CBigImages> sheet) {
  setPosition(x, y);
  for (int i = 1; i <= kGrades; ++i) addPicture({}, sheet, concat("else/img_arrow_", i));
  setData(grade);
}

void DiziSkillRate::setData(int grade) {
  for (int i = 0; i < numChildren(); ++i) childAt(i)->setVisible(i == grade);
}
