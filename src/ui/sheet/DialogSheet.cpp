/*
 * Opens a sheet whose completion listener holds a reference to the content, while a failed load
 * disposes that content instead.
 */
#include "ui/sheet/DialogSheet.h"

Ref<CBigImages> DialogSheet::open(Object& content, const std::string& stem, Action show) {
  const auto sheet = CBigImages::open(content, stem);
  content.listen(sheet, Events::kComplete, [held = Ref<Object>(&content), show = std::move(show)] { show(); },
                 {.once = true});
  content.listen(sheet, CBigImages::kFailed, [&content] { content.dispose(); });
  return sheet;
}
