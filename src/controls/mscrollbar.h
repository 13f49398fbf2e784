#pragma once

// MScrollBar: the skinned fader through which every numeric parameter is edited.
//
// ScrollBarType picks the kind (FaderKind, fader_layout.h: channel fader with mute button,
// equaliser band strip, horizontal sliders laid out by HScrollSize, small slider, rotary knob,
// slider with a mute-coloured fill, fader without mute button); ValueType picks how the step
// position 0..MaxValue maps to the stored value and its text (fader_values.h). The control reads
// the model only through a ControlModelView (locked state, scene colours, mute fills) and never
// writes it: operator changes raise Scroll, and the window stores Value and sends it. Programmatic
// property changes raise nothing.
//
// Design values come either from ReadProperties (the persisted keys with their defaults and the
// kind defaults) or from setProperty by the property names below.

#include <QPointF>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <optional>

#include "controls/fader_layout.h"
#include "controls/skinned_control.h"

class QLineEdit;

namespace halvo {

class MScrollBar : public SkinnedControl {
  Q_OBJECT
  Q_PROPERTY(int ScrollBarType READ ScrollBarType WRITE SetScrollBarType)
  Q_PROPERTY(int ValueType READ ValueType WRITE SetValueType)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(float Value READ Value WRITE SetValue)
  Q_PROPERTY(int HScrollSize READ HScrollSize WRITE SetHScrollSize)
  Q_PROPERTY(bool TVisible READ TVisible WRITE SetTVisible)
  Q_PROPERTY(int LabelID READ LabelID WRITE SetLabelID)
  Q_PROPERTY(int EQNormalStyle READ EQNormalStyle WRITE SetEQNormalStyle)
  Q_PROPERTY(int Freq READ Freq WRITE SetFreq)
  Q_PROPERTY(int q READ Q WRITE SetQ)
  Q_PROPERTY(int sQ READ SQ WRITE SetSQ)
  Q_PROPERTY(int QType READ QType WRITE SetQType)
  Q_PROPERTY(bool EQdisabled READ EQdisabled WRITE SetEQdisabled)
  Q_PROPERTY(bool ForceShowFocus READ ForceShowFocus WRITE SetForceShowFocus)
  Q_PROPERTY(int MuteRAMindex READ MuteRAMindex WRITE SetMuteRAMindex)

 public:
  // The entry box row being edited on an equaliser strip.
  enum class EntryRow { kNone, kGain, kFreq, kQ };

  static constexpr int kRepeatIntervalMs = 50;
  // Ticks of the repeat timer that pass before the first step (250 ms after the press).
  static constexpr int kRepeatIdleTicks = 4;
  static constexpr QRgb kTextColour = 0xFFDDDDDD;
  static constexpr QRgb kLockedTextColour = 0xFF888888;
  // What the entry box holds until a value is put in it.
  static inline const QString kEntryPrompt = QStringLiteral(QT_TR_NOOP("输入db值"));

  explicit MScrollBar(QWidget* parent = nullptr, const ControlModelView* model = nullptr);
  ~MScrollBar() override;

  // Applies persisted design values: keys "ScrollBarType", "ValueType", "MaxValue",
  // "HScrollSize", "InputEnabled", "TVisible", "LabelID", "EQNormalStyle", "Freq", "Q", "sQ",
  // "Qtype", "MuteRAMindex"; a missing key takes its default. The channel
  // fader, the strip and the plain fader force their own MaxValue and ValueType; the position
  // starts in the middle (the strip at 0.0 dB).
  void ReadProperties(const QVariantMap& bag);

  int ScrollBarType() const { return static_cast<int>(kind_); }
  FaderKind Kind() const { return kind_; }
  void SetScrollBarType(int kind);
  int ValueType() const { return valueType_; }
  void SetValueType(int valueType);
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int maxValue);
  float Value() const;
  void SetValue(float value);
  int HScrollSize() const { return hScrollSize_; }
  void SetHScrollSize(int size);
  bool TVisible() const { return tVisible_; }
  void SetTVisible(bool visible);
  int LabelID() const { return labelId_; }
  void SetLabelID(int id);
  int EQNormalStyle() const { return eqNormalStyle_; }
  void SetEQNormalStyle(int style);
  int Freq() const { return freq_; }
  void SetFreq(int index) { freq_ = index; }
  int Q() const { return q_; }
  void SetQ(int index) { q_ = index; }
  int SQ() const { return sQ_; }
  void SetSQ(int index) { sQ_ = index; }
  int QType() const { return qType_; }
  void SetQType(int type) { qType_ = type; }
  bool EQdisabled() const { return eqDisabled_; }
  void SetEQdisabled(bool disabled) { eqDisabled_ = disabled; }
  bool ForceShowFocus() const { return forceShowFocus_; }
  void SetForceShowFocus(bool focus);
  int MuteRAMindex() const { return muteRamIndex_; }
  void SetMuteRAMindex(int addr) { muteRamIndex_ = addr; }

  // Raises Scroll as if the operator had changed the value.
  void RaiseEventScroll() { emit Scroll(); }

  // The 50 ms repeat timer's handler: idle for four ticks, then one step toward the pointer.
  // A tick that finds the button no longer held ends the gesture instead.
  void RepeatTick();
  const QTimer& RepeatTimer() const { return repeatTimer_; }

  // State the window and tests look at.
  int Position() const { return position_; }
  bool MuteFlag() const { return muteFlag_ != 0; }
  bool MouseInside() const { return mouseInside_; }
  const FaderLayout& Layout() const { return layout_; }
  // Knob centre along the track (pixels), or the knob angle in degrees for the rotary knob.
  double KnobCentre() const;
  // The printed value text of the current position (the strip prints its gain instead). A
  // value set beyond the travel (the default image has some) is printed as it is while the
  // knob rests at the end it was put at, and Value reads it back unchanged.
  QString ValueText() const;
  // The entry box, made now if it has not been yet.
  QLineEdit* EntryBox() { return Entry(); }
  bool EntryOpen() const;
  EntryRow EntryRowOpen() const { return entryRow_; }
  // Closes the entry box without taking its text, and hands the keyboard back to the window
  // when the fader or its box held it: for a fader that leaves the operator's reach.
  void Park();
  // Ends a press, drag or repeat without its release: Qt delivers no release to a hidden or
  // disabled widget, nor to a window that a modal box blocks.
  void CancelGesture();

 signals:
  void Scroll();
  void MouseIn();
  void Press();

 protected:
  bool ComputeLocked() const override;
  void DrawStaticLayer(QImage& background) const override;
  // Clamps the position, updates the pointer and composes the dynamic layer.
  void Redraw() override;
  bool Interactive() const override { return tVisible_ && SkinnedControl::Interactive(); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Step { kNone, kUp, kDown };

  bool CarriesMute() const { return kind_ == FaderKind::kChannel || hScrollSize_ == 3; }
  bool IsStrip() const { return kind_ == FaderKind::kEqStrip; }
  // A press, or the second press of a double-click (which arrives only as the double-click).
  void HandlePress(QMouseEvent* event);
  bool OnBypassLamp(QPointF pt) const;
  bool OnMuteButton(QPointF pt) const;
  // The strip's shape buttons and entry rows, which act on a press and never step the fader.
  bool OnStripButton(QPointF pt) const;
  void ApplyLayout();
  int ClampPosition(int p) const;
  // position_, or the position beyond the travel while the knob rests at its end.
  int ShownPosition() const;
  int PointerToPosition(QPointF pointer) const;
  bool KnobHit(QPointF pointer) const;
  EntryRow RowAt(double y, bool withGain) const;
  void PointerEntered();
  void UpdatePointer();
  // Runs one arrow step (key, wheel notch or click step); pointerMustBeInside for real keys.
  void HandleStep(Step step, bool pointerMustBeInside);
  void StepRow(EntryRow row, Step step);
  QString RowText(EntryRow row) const;
  QLineEdit* Entry();
  void OpenEntry(EntryRow row, int left, int top);
  void HideEntry();
  void CommitEntry();
  void ClickStep();

  void DrawDynamicLayer(QPainter& painter) const;
  void DrawStrip(QPainter& painter, QRgb textColour) const;
  void DrawHorizontal(QPainter& painter, QRgb textColour) const;
  int HorizontalFill() const;
  bool PerModeRecord() const;
  bool DiscoScene() const;
  bool MuteParameterOn() const;

  FaderLayout layout_;
  QTimer repeatTimer_;
  QLineEdit* entry_ = nullptr;

  FaderKind kind_ = FaderKind::kChannel;
  int valueType_ = 0;
  int maxValue_ = 80;
  // The position a value set by SetValue would have beyond the top of the travel; the
  // operator moving the fader forgets it.
  std::optional<int> beyond_;
  int hScrollSize_ = 0;
  bool tVisible_ = true;
  int labelId_ = 105;
  int eqNormalStyle_ = 0;
  int freq_ = 0;
  int q_ = 0;
  int sQ_ = 0;
  int qType_ = 0;
  bool eqDisabled_ = false;
  bool forceShowFocus_ = false;
  int muteRamIndex_ = 0;

  int position_ = 40;
  int muteFlag_ = 0;
  bool mouseInside_ = false;
  bool handPointer_ = false;
  bool mutePressed_ = false;
  bool dragging_ = false;
  bool movedVertically_ = false;
  // A press that reached the knob or the track may end in a click step; presses on the mute
  // button, the bypass lamp, the shape buttons and the entry rows may not.
  bool clickArmed_ = false;
  // Set when a drag changed the position: the release then adds no click step.
  bool dragMoved_ = false;
  bool focusEntryOnRelease_ = false;
  QPointF pressPoint_;
  QPointF dragStartPoint_;
  int dragStartPosition_ = 0;
  double grabOffset_ = 0;
  int lastReported_ = 0;
  int repeatTarget_ = 0;
  int repeatTicks_ = 0;
  QPointF lastPointer_;
  EntryRow entryRow_ = EntryRow::kNone;
};

}  // namespace halvo
