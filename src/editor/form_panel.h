#pragma once

// FormPanel: a page panel, strip or client area built from a form table. It paints its own
// face, the titled group outlines (Frame rows) and the label of every control it holds, so a
// control moved at run time takes its label along. Children anchored to the right edge
// (`right=` in the table) are re-placed whenever the panel is resized.
//
// The picture is composed once into an image and only copied afterwards: every skinned
// control takes its background from the panel's pixels, so the panel is painted once per
// control at start-up. A resize, a moved, shown or hidden control or a new frame or title
// composes it again.

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

#include "forms/form_table.h"

namespace halvo {

class FormPanel : public QWidget {
  Q_OBJECT
  // "panel" (page panels), "strip" (title and bottom strips), "client" (the window surface).
  Q_PROPERTY(QString Style READ Style WRITE SetStyle)
  // Text painted at the left of a strip (the program's name on the title strip).
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  // A skin picture (":/skin/windows/frmSet.png") painted as the face instead of the style's
  // own; empty: the style's face.
  Q_PROPERTY(QString FaceImage READ FaceImage WRITE SetFaceImage)

 public:
  static constexpr int kLabelPixelSize = 10;
  static constexpr int kLabelGap = 4;

  explicit FormPanel(QWidget* parent = nullptr);

  QString Style() const { return style_; }
  void SetStyle(const QString& style);
  QString Title() const { return title_; }
  void SetTitle(const QString& title);
  QString FaceImage() const { return faceImagePath_; }
  void SetFaceImage(const QString& path);

  // Registers a child built from `row`: its label is painted beside it, and a right anchor is
  // applied now and on every resize.
  void AddControl(QWidget* control, const FormControl& row);
  // A titled outline (a Frame row of the table).
  void AddFrame(const FormControl& row);

  // Where the label of a registered control is painted now (panel coordinates); an empty
  // rectangle for a control without label.
  QRect LabelRect(const QWidget* control) const;
  // The text of the label of a registered control.
  QString LabelText(const QWidget* control) const;
  // The label as painted: shortened with "…" where even the smallest size has no room for it.
  QString ShownLabelText(const QWidget* control) const;
  // The registered controls, in table order.
  std::vector<QWidget*> Controls() const;
  // The titled outlines (Frame rows).
  std::vector<QRect> FrameRects() const;
  void ApplyAnchors();

  static QFont LabelFont();
  // The face a control's label is drawn with: LabelFont, or a smaller size where a translated
  // label would otherwise run into its neighbours.
  QFont LabelFontOf(const QWidget* control) const;
  static constexpr int kMinLabelPixelSize = 7;
  // The room a translated label's ink needs: kLabelGap clear on both sides.
  static QRect LabelRoom(const QRect& ink) { return ink.adjusted(-kLabelGap, 0, kLabelGap, 0); }
  // The form tables' texts (labels, frame titles, captions) in the language shown.
  static QString FormText(const QString& source);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Child {
    QWidget* widget;
    QString source;  // as the form table has it
    QString label;
    QSize labelSize;
    int pixelSize = kLabelPixelSize;
    QString shown;  // the label, or its shortened form
    LabelPlacement placement;
    std::optional<QPoint> labelAt;
    std::optional<int> rightOffset;
    int top;
  };
  struct Frame {
    QRect rect;
    QString source;
    QString title;
  };
  const Child* Find(const QWidget* control) const;
  QRect LabelRectOf(const Child& child) const;
  void Invalidate();
  void Compose();
  void Retranslate();
  // Translated labels that would leave the panel or run into another control or label take a
  // smaller size; the table's own (English) labels keep theirs, as drawn by design.
  void FitLabels();
  bool LabelFits(const Child& child, const QRect& ink) const;

  QString style_ = QStringLiteral("panel");
  QString title_;
  QString faceImagePath_;
  QImage faceImage_;
  QImage faceImage2x_;
  std::vector<Child> children_;
  std::vector<Frame> frames_;
  QImage picture_;
  bool pictureValid_ = false;
};

}  // namespace halvo
