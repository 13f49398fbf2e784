#include "editor/form_panel.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "controls/skin_palette.h"
#include "controls/ui_fonts.h"

namespace halvo {

FormPanel::FormPanel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void FormPanel::SetStyle(const QString& style) {
  if (style_ == style) return;
  style_ = style;
  Invalidate();
}

void FormPanel::SetTitle(const QString& title) {
  if (title_ == title) return;
  title_ = title;
  Invalidate();
}

void FormPanel::Invalidate() {
  FitLabels();
  pictureValid_ = false;
  update();
}

void FormPanel::SetFaceImage(const QString& path) {
  if (faceImagePath_ == path) return;
  faceImagePath_ = path;
  faceImage_ = path.isEmpty() ? QImage() : QImage(path);
  // The skin's faces come with a twice as large "@2x" picture for high-density screens.
  QString large = path;
  if (large.endsWith(QLatin1String(".png"))) large.insert(large.size() - 4, QLatin1String("@2x"));
  faceImage2x_ = large != path ? QImage(large) : QImage();
  Invalidate();
}

QFont FormPanel::LabelFont() { return UiFont(kLabelPixelSize); }

QString FormPanel::FormText(const QString& source) {
  // The catalogues list the tables' texts under this context (translations/CMakeLists.txt).
  return QCoreApplication::translate("Forms", source.toUtf8().constData());
}

namespace {

QSize LabelSize(const QString& label, int pixelSize = FormPanel::kLabelPixelSize) {
  if (label.isEmpty()) return {};
  const QFontMetrics fm(UiFont(pixelSize));
  return QSize(fm.horizontalAdvance(label) + 1, fm.height());
}

QRect Ink(const QRect& at, const QString& text, int pixelSize) {
  return QFontMetrics(UiFont(pixelSize)).boundingRect(at, Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

void FormPanel::AddControl(QWidget* control, const FormControl& row) {
  const QString label = FormText(row.label);
  children_.push_back({control, row.label, label, LabelSize(label), kLabelPixelSize, label,
                       row.labelPlacement, row.labelAt, row.rightOffset, row.PosPixels().y()});
  if (row.rightOffset) control->move(width() - *row.rightOffset, children_.back().top);
  // The label follows its control.
  if (!row.label.isEmpty()) control->installEventFilter(this);
  Invalidate();
}

bool FormPanel::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      Invalidate();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void FormPanel::AddFrame(const FormControl& row) {
  const QPoint at = row.PosPixels();
  const QSize size = row.size.value_or(QSize());
  frames_.push_back({QRect(at, size), row.label, FormText(row.label)});
  Invalidate();
}

void FormPanel::ApplyAnchors() {
  for (const Child& c : children_) {
    if (c.rightOffset) c.widget->move(width() - *c.rightOffset, c.widget->y());
  }
}

void FormPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

QFont FormPanel::LabelFontOf(const QWidget* control) const {
  const Child* c = Find(control);
  return UiFont(c != nullptr ? c->pixelSize : kLabelPixelSize);
}

bool FormPanel::LabelFits(const Child& child, const QRect& ink) const {
  if (!rect().contains(ink)) return false;
  // Beside another control or label a label keeps the gap it keeps from its own control: a word
  // that touches a key reads as part of the key's legend.
  const QRect room = LabelRoom(ink);
  for (const Child& other : children_) {
    if (&other == &child || other.widget->isHidden()) continue;
    if (room.intersects(other.widget->geometry())) return false;
    if (!other.label.isEmpty() &&
        room.intersects(Ink(LabelRectOf(other), other.label, other.pixelSize))) {
      return false;
    }
  }
  return true;
}

void FormPanel::FitLabels() {
  for (Child& c : children_) {
    if (c.label.isEmpty() || c.label == c.source || c.widget->isHidden()) continue;
    c.shown = c.label;
    bool fits = false;
    for (int size = kLabelPixelSize; size >= kMinLabelPixelSize && !fits; --size) {
      c.pixelSize = size;
      c.labelSize = LabelSize(c.label, size);
      fits = LabelFits(c, Ink(LabelRectOf(c), c.label, size));
    }
    // Still no room: shortened in the middle, the smallest size kept.
    const QFontMetrics fm(UiFont(c.pixelSize));
    for (int width = c.labelSize.width() - 1; !fits && width > 0; --width) {
      c.shown = fm.elidedText(c.label, Qt::ElideMiddle, width);
      c.labelSize = LabelSize(c.shown, c.pixelSize);
      fits = LabelFits(c, Ink(LabelRectOf(c), c.shown, c.pixelSize));
    }
  }
}

void FormPanel::Retranslate() {
  for (Child& c : children_) {
    c.label = FormText(c.source);
    c.shown = c.label;
    c.pixelSize = kLabelPixelSize;
    c.labelSize = LabelSize(c.label);
  }
  for (Frame& f : frames_) f.title = FormText(f.source);
  Invalidate();
}

void FormPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyAnchors();
  Invalidate();
}

const FormPanel::Child* FormPanel::Find(const QWidget* control) const {
  for (const Child& c : children_) {
    if (c.widget == control) return &c;
  }
  return nullptr;
}

QRect FormPanel::LabelRectOf(const Child& c) const {
  if (c.label.isEmpty()) return {};
  const QSize text = c.labelSize;
  if (c.labelAt) return QRect(*c.labelAt, text);
  const QRect g = c.widget->geometry();
  switch (c.placement) {
    case LabelPlacement::Above:
      return QRect(QPoint(g.left(), g.top() - text.height()), text);
    case LabelPlacement::Below:
      return QRect(QPoint(g.left() + (g.width() - text.width()) / 2, g.bottom() + 1), text);
    case LabelPlacement::Left:
      return QRect(
          QPoint(g.left() - kLabelGap - text.width(), g.top() + (g.height() - text.height()) / 2),
          text);
    case LabelPlacement::Right:
      return QRect(QPoint(g.right() + 1 + kLabelGap, g.top() + (g.height() - text.height()) / 2),
                   text);
  }
  return {};
}

QRect FormPanel::LabelRect(const QWidget* control) const {
  const Child* c = Find(control);
  return c ? LabelRectOf(*c) : QRect();
}

std::vector<QWidget*> FormPanel::Controls() const {
  std::vector<QWidget*> controls;
  for (const Child& c : children_) controls.push_back(c.widget);
  return controls;
}

std::vector<QRect> FormPanel::FrameRects() const {
  std::vector<QRect> rects;
  for (const Frame& f : frames_) rects.push_back(f.rect);
  return rects;
}

QString FormPanel::ShownLabelText(const QWidget* control) const {
  const Child* c = Find(control);
  return c ? c->shown : QString();
}

QString FormPanel::LabelText(const QWidget* control) const {
  const Child* c = Find(control);
  return c ? c->label : QString();
}

void FormPanel::paintEvent(QPaintEvent* event) {
  if (!pictureValid_) Compose();
  QPainter p(this);
  const qreal ratio = picture_.devicePixelRatio();
  const QRect area = event->rect();
  p.drawImage(
      area, picture_,
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void FormPanel::Compose() {
  const qreal ratio = devicePixelRatioF();
  picture_ = QImage((size() * ratio), QImage::Format_ARGB32_Premultiplied);
  picture_.setDevicePixelRatio(ratio);
  pictureValid_ = true;
  if (picture_.isNull()) return;
  QPainter p(&picture_);
  const QRect r = rect();
  const QImage& faceImage = ratio > 1 && !faceImage2x_.isNull() ? faceImage2x_ : faceImage_;
  if (!faceImage.isNull()) {
    p.drawImage(r, faceImage);
  } else if (style_ == u"client") {
    p.fillRect(r, QColor::fromRgb(skin::kWindow));
  } else {
    QLinearGradient face(0, 0, 0, height());
    const QColor base = QColor::fromRgb(skin::kPanel);
    face.setColorAt(0, style_ == u"strip" ? base.lighter(118) : base.lighter(106));
    face.setColorAt(1, style_ == u"strip" ? base : base.darker(104));
    p.fillRect(r, face);
    p.setPen(QColor::fromRgb(skin::kPanelEdgeLight));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor::fromRgb(skin::kPanelEdgeDark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  const QFont font = LabelFont();
  p.setFont(font);
  const QFontMetrics fm(font);
  for (const Frame& f : frames_) {
    p.setPen(QColor::fromRgb(skin::kGroupFrame));
    const int titleY = f.rect.top() + fm.height() / 2;
    const QRect box(f.rect.left(), titleY, f.rect.width() - 1,
                    f.rect.height() - fm.height() / 2 - 1);
    p.drawRoundedRect(box, 4, 4);
    if (!f.title.isEmpty()) {
      const QRect title(f.rect.left() + 8, f.rect.top(), fm.horizontalAdvance(f.title) + 8,
                        fm.height());
      if (faceImage.isNull()) {
        p.fillRect(title, QColor::fromRgb(skin::kPanel));
      } else {
        // The face picture again, so the title's band matches what lies around it.
        const QTransform toImage =
            QTransform::fromScale(static_cast<qreal>(faceImage.width()) / std::max(1, width()),
                                  static_cast<qreal>(faceImage.height()) / std::max(1, height()));
        p.drawImage(title, faceImage, toImage.mapRect(title));
      }
      p.setPen(QColor::fromRgb(skin::kGroupTitle));
      p.drawText(title, Qt::AlignCenter, f.title);
    }
  }
  if (!title_.isEmpty()) {
    QFont bold = font;
    bold.setPixelSize(15);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(QColor::fromRgb(skin::kAmber));
    p.drawText(QRect(10, 0, width() / 3, height()), Qt::AlignVCenter | Qt::AlignLeft, title_);
    p.setFont(font);
  }
  p.setPen(QColor::fromRgb(skin::kLabel));
  for (const Child& c : children_) {
    const QRect lr = LabelRectOf(c);
    if (lr.isEmpty() || !lr.intersects(r)) continue;
    if (c.pixelSize != kLabelPixelSize || c.shown != c.label) {
      p.setFont(UiFont(c.pixelSize));
      p.drawText(lr, Qt::AlignLeft | Qt::AlignTop, c.shown);
      p.setFont(font);
      continue;
    }
    p.drawText(lr, Qt::AlignLeft | Qt::AlignTop, c.label);
  }
}

}  // namespace halvo
