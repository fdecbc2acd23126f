/*
 * Makes the title picture on first use, centres it when loaded and drops it when the panel closes.
 */
#include "view/ui/BaseUI.h"

#include "ui/loaders/PSwfBitmap.h"

void BaseUI::dispose() {
  title_.reset();
  BasicUI::dispose();
}

void BaseUI::setTitle(const std::string& url) {
  if (!title_) {
    title_ = add<PSwfBitmap>(url, 0, 0, [](PSwfBitmap& title) { title.setX((size.width - title.width()) / 2); });
  } else if (title_->url() != url) {
    title_->update(url);
  }
}
