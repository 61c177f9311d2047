// The one-line editor of every line answer, drawn in place and wrapping past column 80.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/console/console.h"

namespace lb {

namespace {

// Edits one answer in place on the screen. run waits for a key, lets apply change the text, cursor
// or insert mode, beeps when apply refuses the key, and redraws after each key until Enter. All
// positions are counted from the anchor, the cell where the cursor stood at construction, so the
// editor must be created with the cursor already at the answer's start. The saved cells underneath
// let a shortened answer give the screen back.
bool isTypable(Key key) { return key >= 32 && key <= 255 && key != 127; }

class LineEditor {
 public:
  explicit LineEditor(ConsoleDevice& device)
      : device_(device), screen_(device.screen()), anchorRow_(screen_.row()), anchorColumn_(screen_.column()) {}

  std::string run() {
    for (;;) {
      const Key key = device_.waitKey();
      if (key == keys::Enter) break;
      if (!apply(key)) device_.beep();
      draw();
    }
    endAnswer();
    return text_;
  }

 private:
  // False when the key is refused (a beep).
  bool apply(Key key) {
    if (isTypable(key)) return type(static_cast<char>(key));
    switch (key) {
      case keys::Backspace:
        if (cursor_ > 0) text_.erase(--cursor_, 1);
        return true;
      case keys::Delete:
        if (cursor_ < text_.size()) text_.erase(cursor_, 1);
        return true;
      case keys::Left:
        if (cursor_ > 0) --cursor_;
        return true;
      case keys::Right:
        if (cursor_ < text_.size()) ++cursor_;
        return true;
      case keys::Home: cursor_ = 0; return true;
      case keys::End: cursor_ = text_.size(); return true;
      case keys::CtrlEnd: text_.erase(cursor_); return true;
      case keys::Esc:
        text_.clear();
        cursor_ = 0;
        return true;
      case keys::Insert: insert_ = !insert_; return true;
      default: return false;
    }
  }

  bool type(char c) {
    // With insert mode off, a key at the end of the text has nothing to replace and falls through
    // to the insertion below. Replacing adds no length, so it still works at 255 characters.
    if (!insert_ && cursor_ < text_.size()) {
      text_[cursor_++] = c;
      return true;
    }
    if (text_.size() >= kLongestLineAnswer) return false;
    text_.insert(cursor_++, 1, c);
    return true;
  }

  // The screen position of the answer's i-th cell.
  int rowOf(std::size_t i) const { return anchorRow_ + static_cast<int>((anchorColumn_ - 1 + i) / Screen::kColumns); }
  int columnOf(std::size_t i) const { return static_cast<int>((anchorColumn_ - 1 + i) % Screen::kColumns) + 1; }

  // Scrolls until the cell behind the answer (where the cursor may stand) is on screen.
  void makeRoom() {
    // A new line on the last row scrolls the screen up by one, so the anchor row moves up with it
    // to stay on the same cell.
    while (rowOf(text_.size()) > Screen::kRows && anchorRow_ > 1) {
      screen_.moveTo(Screen::kRows, 1);
      screen_.newLine();
      --anchorRow_;
    }
  }

  void draw() {
    makeRoom();
    const std::size_t cells = std::max(text_.size(), drawn_);
    for (std::size_t i = 0; i < cells; ++i) {
      if (i == underneath_.size()) underneath_.push_back(screen_.at(rowOf(i), columnOf(i)));
      const std::uint8_t glyph = i < text_.size() ? static_cast<std::uint8_t>(text_[i]) : underneath_[i];
      screen_.set(rowOf(i), columnOf(i), glyph);
    }
    drawn_ = text_.size();
    screen_.moveTo(rowOf(cursor_), columnOf(cursor_));
  }

  void endAnswer() {
    // Uses the last character, not the cell behind it: 80 characters from column 1 end on the
    // anchor row, and the cursor goes one row down, not two.
    const std::size_t last = text_.empty() ? 0 : text_.size() - 1;
    screen_.moveTo(rowOf(last), 1);
    screen_.newLine();
  }

  ConsoleDevice& device_;
  Screen& screen_;
  int anchorRow_;
  int anchorColumn_;
  std::string text_;
  std::size_t cursor_ = 0;
  bool insert_ = true;
  std::size_t drawn_ = 0;                 // cells the answer covers on the screen
  std::vector<std::uint8_t> underneath_;  // what those cells showed before the answer
};

}  // namespace

std::string Console::readLine() { return LineEditor(device_).run(); }

}  // namespace lb
