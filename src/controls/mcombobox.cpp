#include "controls/mcombobox.h"

#include <QFocusEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "controls/control_model_view.h"
#include "controls/skin_image_cache.h"
#include "params/list_choices.h"

namespace halvo {

namespace {

constexpr int kVeilImage = 316;
// The list sits 2 pixels right of the control, 3 pixels narrower, and overlaps the control's
// bottom edge by one pixel when it opens downwards.
constexpr int kListLeftOffset = 2;
constexpr int kListWidthLess = 3;
constexpr int kListOverlap = 1;

// The items that are words; the filter names, memory modes and levels are names and numbers.
[[maybe_unused]] constexpr const char* kItemWords[] = {
    QT_TRANSLATE_NOOP("halvo::MComboBox", "Custom"),
    QT_TRANSLATE_NOOP("halvo::MComboBox", "Room"),
    QT_TRANSLATE_NOOP("halvo::MComboBox", "Small Hall"),
    QT_TRANSLATE_NOOP("halvo::MComboBox", "Large Hall"),
    QT_TRANSLATE_NOOP("halvo::MComboBox", "Voice"),
    QT_TRANSLATE_NOOP("halvo::MComboBox", "Auto"),
    QT_TRANSLATE_NOOP("halvo::MComboBox", "Manual"),
    QT_TRANSLATE_NOOP("halvo::MComboBox", "OFF")};

QStringList Items(int showType) {
  QStringList items;
  for (std::string_view item : ListChoices(showType)) {
    items.append(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
  }
  return items;
}

// The small drop-downs of the setting windows share one frame and arrow.
ComboShowType Small(QStringList items, double listHeight, int firstImage, QPoint itemAt) {
  ComboShowType t;
  t.items = std::move(items);
  t.listHeight = listHeight;
  t.closedSize = QSize(87, 20);
  t.background = 384;
  t.firstItemImage = firstImage;
  t.itemAt = itemAt;
  return t;
}

ComboShowType Crossover(QStringList items, double listHeight, int firstImage) {
  ComboShowType t;
  t.items = std::move(items);
  t.listHeight = listHeight;
  t.closedSize = QSize(138, 21);
  t.background = 150;
  t.backgroundAt = QPoint(3, 0);
  t.firstItemImage = firstImage;
  t.itemAt = QPoint(6, 6);
  t.arrow = 151;
  t.arrowAt = QPoint(117, 5);
  t.arrowPressed = 152;
  t.arrowPressedAt = QPoint(117, 7);
  return t;
}

}  // namespace

ComboShowType ComboShowTypeFor(int showType) {
  switch (showType) {
    case 0:
      return Crossover(Items(showType), 67.5, 153);
    case 1:
      return Crossover(Items(showType), 33.75, 224);
    case 2:
      return Small(Items(showType), 137, 229, QPoint(0, 0));
    case 3:
      return Small(Items(showType), 68.5, 318, QPoint(0, 4));
    case 4:
      return Small(Items(showType), 33.75, 363, QPoint(0, 0));
    case 5:
      return Small(Items(showType), 54, 365, QPoint(0, 0));
    case 6:
      return Small(Items(showType), 54, 369, QPoint(0, 0));
    case 7: {
      ComboShowType t = Small(Items(showType), 137, 229, QPoint(0, 0));
      t.closedSize = QSize(70, 21);
      t.background = 393;
      t.arrow = 394;
      t.arrowAt = QPoint(54, 2);
      t.arrowPressed = 394;
      t.arrowPressedAt = QPoint(54, 3);
      return t;
    }
    default:
      return {};
  }
}

MComboBox::MComboBox(QWidget* parent, const ControlModelView* model)
    : SkinnedControl(parent, model) {
  setFocusPolicy(Qt::ClickFocus);

  // The item list is its own small tool window, so it can reach beyond the parent window. It never
  // takes the focus: the control keeps it, and losing it closes the list.
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("itemList"));
  list_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  list_->setAttribute(Qt::WA_ShowWithoutActivating);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setFrameShape(QFrame::Box);
  list_->setLineWidth(1);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setUniformItemSizes(true);
  QFont font = list_->font();
  font.setPixelSize(11);
  list_->setFont(font);
  list_->viewport()->setMouseTracking(true);
  list_->viewport()->installEventFilter(this);
  list_->move(0, 0);
  list_->hide();

  SetShowType(0);
}

void MComboBox::RetranslateItems() {
  for (int row = 0; row < list_->count() && row < type_.items.size(); ++row) {
    list_->item(row)->setText(tr(type_.items[row].toLatin1().constData()));
  }
}

void MComboBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateItems();
  SkinnedControl::changeEvent(event);
}

void MComboBox::ReadProperties(const QVariantMap& bag) {
  SetInputEnabled(bag.value(QStringLiteral("InputEnabled"), true).toBool());
  SetSpecialFeature(bag.value(QStringLiteral("SpecialFeature"), QStringLiteral("0")).toString());
  SetShowType(bag.value(QStringLiteral("ShowType"), 0).toInt());
}

void MComboBox::SetShowType(int showType) {
  showType_ = showType;
  type_ = ComboShowTypeFor(showType);
  list_->clear();
  for (const QString& text : type_.items) {
    auto* item = new QListWidgetItem(text, list_);
    item->setSizeHint(QSize(0, kListRowHeight));
  }
  RetranslateItems();
  if (!type_.items.isEmpty()) list_->setCurrentRow(0);
  if (!type_.closedSize.isEmpty()) setFixedSize(type_.closedSize);
  list_->setFixedSize(std::max(1, width() - kListWidthLess),
                      static_cast<int>(std::ceil(type_.listHeight)));
  Refresh();
}

int MComboBox::Value() const { return list_->currentRow(); }

void MComboBox::SetValue(int value) {
  const int count = list_->count();
  if (value >= count) value = count - 1;
  if (value < 0) value = -1;
  if (value == list_->currentRow()) return;
  list_->setCurrentRow(value);
  Redraw();
}

int MComboBox::ShownItemImage() const {
  const int index = list_->currentRow();
  return index >= 0 && type_.firstItemImage != 0 ? type_.firstItemImage + index : 0;
}

void MComboBox::Redraw() {
  if (buffers_.BeginRedraw()) {
    QPainter painter(&buffers_.Working());
    if (type_.background != 0) {
      DrawSkinImage(painter, type_.background, type_.backgroundAt.x(), type_.backgroundAt.y());
    }
    if (const int item = ShownItemImage(); item != 0) {
      DrawSkinImage(painter, item, type_.itemAt.x(), type_.itemAt.y());
    }
    if (arrowPressed_) {
      DrawSkinImage(painter, type_.arrowPressed, type_.arrowPressedAt.x(),
                    type_.arrowPressedAt.y());
    } else {
      DrawSkinImage(painter, type_.arrow, type_.arrowAt.x(), type_.arrowAt.y());
    }
    if (Locked() || !InputEnabled()) DrawSkinImage(painter, kVeilImage, 0, 0);
    update();
  }
  if (!droppedDown_) {
    list_->hide();
    return;
  }
  PlaceList();
  // A tool window stays above the window that owns it.
  list_->show();
}

void MComboBox::PlaceList() {
  const QRect control(mapToGlobal(QPoint(0, 0)), size());
  const QScreen* where = screen();
  const int screenBottom = where != nullptr ? where->geometry().bottom() + 1 : control.bottom();
  const int controlBottom = control.y() + control.height();
  const int height = list_->height();
  const int top =
      height > screenBottom - controlBottom ? control.y() - height : controlBottom - kListOverlap;
  list_->move(control.x() + kListLeftOffset, top);
}

void MComboBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!Interactive()) return;
  arrowPressed_ = true;
  droppedDown_ = !droppedDown_;
  Redraw();
}

void MComboBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!arrowPressed_) return;
  arrowPressed_ = false;
  Redraw();
}

// The second press of a double-click arrives only as this event. The drop-down takes no second
// press from it: a double-click leaves the list open, as its first press did.
void MComboBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void MComboBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (!droppedDown_) return;
  droppedDown_ = false;
  Redraw();
}

int MComboBox::RowAt(QPoint viewportPos) const { return list_->indexAt(viewportPos).row(); }

bool MComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      if (!Interactive()) return true;
      const int row = RowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (row >= 0 && row != list_->currentRow()) {
        list_->setCurrentRow(row);
        Redraw();
      }
      return true;
    }
    case QEvent::MouseButtonPress: {
      if (!Interactive()) return true;
      const int row = RowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (row >= 0) list_->setCurrentRow(row);
      droppedDown_ = false;
      Redraw();
      emit Click(list_->currentRow());
      return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return false;
  }
}

}  // namespace halvo
