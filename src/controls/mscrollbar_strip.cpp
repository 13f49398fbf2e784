// The equaliser strip's rows: which row a point falls on, stepping a row, and the entry box
// that takes a typed gain, frequency or Q.
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "controls/fader_values.h"
#include "controls/mscrollbar.h"
#include "params/value_tables.h"

namespace halvo {

namespace {

// Entry fallbacks when the typed text is not a number.
constexpr double kFallbackGainDb = 0.0;
constexpr double kFallbackFreqHz = 100.0;
constexpr double kFallbackQ = 0.70;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MScrollBar::EntryRow MScrollBar::RowAt(double y, bool withGain) const {
  const StripGeometry strip = MakeStripGeometry(eqNormalStyle_);
  if (withGain && StripGeometry::InRow(y, strip.gainRow)) return EntryRow::kGain;
  if (StripGeometry::InRow(y, strip.freqRow)) return EntryRow::kFreq;
  if (StripGeometry::InRow(y, strip.qRow)) return EntryRow::kQ;
  return EntryRow::kNone;
}

void MScrollBar::StepRow(EntryRow row, Step step) {
  const int delta = step == Step::kUp ? 1 : -1;
  switch (row) {
    case EntryRow::kGain: {
      const int before = position_;
      position_ = ClampGainCode(position_ + 10 + delta) - 10;
      if (position_ != before) beyond_.reset();
      break;
    }
    case EntryRow::kFreq:
      freq_ = ClampFreqIndex(freq_ + delta, false);
      break;
    case EntryRow::kQ: {
      int& index = qType_ != 0 ? sQ_ : q_;
      if (step == Step::kUp) {
        StepUp(index);
      } else {
        StepDown(index);
      }
      index = qType_ != 0 ? ClampSlopeIndex(index) : ClampQIndex(index);
      break;
    }
    case EntryRow::kNone:
      break;
  }
}

QString MScrollBar::RowText(EntryRow row) const {
  const char point = LocaleDecimalByte();
  switch (row) {
    case EntryRow::kGain:
      return ToQString(GainCodeToText(position_ + 10, point));
    case EntryRow::kFreq:
      return ToQString(FreqIndexToText(freq_, point));
    case EntryRow::kQ:
      return ToQString(QIndexToText(qType_ != 0 ? sQ_ : q_, point));
    case EntryRow::kNone:
      break;
  }
  return entry_ != nullptr ? entry_->text() : tr(qUtf8Printable(kEntryPrompt));
}

void MScrollBar::OpenEntry(EntryRow row, int left, int top) {
  entryRow_ = row;
  Entry()->setText(RowText(row));
  entry_->move(left, top);
  entry_->show();
  focusEntryOnRelease_ = true;
  movedVertically_ = true;  // no click step after this press
}

// clearFocus also drops the window's memory of its focus child, so an inactive window cannot
// hand the keyboard back to a parked fader when it is activated again.
void MScrollBar::Park() {
  CancelGesture();
  if (entry_ != nullptr) {
    entry_->clearFocus();
    entry_->hide();
  }
  clearFocus();
}

void MScrollBar::HideEntry() {
  if (!EntryOpen()) return;
  // Keep the keyboard on the strip rather than letting it wander to the next control.
  if (entry_->hasFocus()) setFocus(Qt::OtherFocusReason);
  entry_->hide();
}

void MScrollBar::CommitEntry() {
  const char point = LocaleDecimalByte();
  const std::string text = Entry()->text().toStdString();
  switch (entryRow_) {
    case EntryRow::kGain: {
      const int fallback = ClampGainCode(RoundHalfEven(kFallbackGainDb * 10 + kGainCodeZero));
      position_ = EntryGainCode(text, point).value_or(fallback) - 10;
      beyond_.reset();
      break;
    }
    case EntryRow::kFreq: {
      const int fallback = ClampFreqIndex(FreqToIndex(static_cast<float>(kFallbackFreqHz)), false);
      freq_ = EntryFreqIndex(text, point).value_or(fallback);
      break;
    }
    case EntryRow::kQ: {
      const bool slope = qType_ != 0;
      const int fallback = slope ? ClampSlopeIndex(QToIndex(static_cast<float>(kFallbackQ)))
                                 : ClampQIndex(QToIndex(static_cast<float>(kFallbackQ)));
      (slope ? sQ_ : q_) = EntryQIndex(text, slope, point).value_or(fallback);
      break;
    }
    case EntryRow::kNone:
      break;
  }
  HideEntry();
  emit Scroll();
  Refresh();
}

bool MScrollBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != entry_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    HideEntry();  // leaving the box cancels the entry
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      HandleStep(Step::kUp, false);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Left:
      HandleStep(Step::kDown, false);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Interactive() && !eqDisabled_) CommitEntry();
      return true;
    default:
      return false;
  }
}

}  // namespace halvo
