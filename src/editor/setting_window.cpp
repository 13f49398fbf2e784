#include "editor/setting_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "editor/form_panel.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {

SettingWindow::SettingWindow(Services services, const QString& formName, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      services_(services),
      modelView_(services.model, &services.appClosing),
      edits_(services.model, *this) {
  setObjectName(formName);
  if (mainWindow != nullptr) setWindowIcon(mainWindow->windowIcon());
  if (!Build(formName)) return;
  for (std::size_t i = 0; i < faders_.size(); ++i) {
    if (faders_[i] == nullptr) continue;
    connect(faders_[i], &MScrollBar::Scroll, this, [this, i] { FaderScroll(static_cast<int>(i)); });
  }
}

SettingWindow::~SettingWindow() = default;

bool SettingWindow::Build(const QString& formName) {
  const FormParseResult parsed = LoadFormTable(QStringLiteral(":/forms/%1.form").arg(formName));
  if (!parsed.table) {
    loadError_ = parsed.error;
    return false;
  }
  table_ = *parsed.table;
  setWindowTitle(FormPanel::FormText(table_.caption));
  // Fixed border: the window keeps the size its face was drawn for.
  setFixedSize(table_.size);
  face_ = new FormPanel(this);
  face_->setObjectName(QStringLiteral("face"));
  face_->SetStyle(QStringLiteral("panel"));
  face_->SetFaceImage(QStringLiteral(":/skin/windows/%1.png").arg(formName));
  face_->setGeometry(QRect(QPoint(0, 0), table_.size));

  WidgetFactories factories;
  const ControlModelView* view = &modelView_;
  factories[QStringLiteral("MScrollBar")] = [view](const FormControl&, QWidget* parent) {
    return static_cast<QWidget*>(new MScrollBar(parent, view));
  };
  factories[QStringLiteral("MComboBox")] = [view](const FormControl&, QWidget* parent) {
    return static_cast<QWidget*>(new MComboBox(parent, view));
  };
  QString error;
  if (!BuildForm(table_, face_, factories, &widgets_, &error)) {
    loadError_ = QStringLiteral("%1.form: %2").arg(formName, error);
    return false;
  }
  // Faders carry three-part tags; the lists carry their address as a number.
  widgets_.ForEach([](const FormControl& row, QWidget* widget) {
    auto* control = qobject_cast<SkinnedControl*>(widget);
    if (control == nullptr || row.tag.isEmpty()) return;
    int address = AddressFromTag(row.tag.toStdString());
    if (address < 0) {
      const auto number = ParseTagNumber(row.tag.toStdString());
      address = number ? static_cast<int>(*number) : -1;
    }
    control->SetAddr(address);
  });
  faders_ = widgets_.Array<MScrollBar>(QStringLiteral("MyScrollBar"));
  return true;
}

MScrollBar* SettingWindow::Fader(int index) const {
  if (index < 0 || index >= static_cast<int>(faders_.size())) return nullptr;
  return faders_[static_cast<std::size_t>(index)];
}

void SettingWindow::BkGroundInitAll() {
  widgets_.ForEach([](const FormControl&, QWidget* w) {
    if (auto* control = qobject_cast<SkinnedControl*>(w)) control->BkGround_Init();
  });
}

bool SettingWindow::Online() const {
  return services_.link != nullptr && services_.supervisor != nullptr &&
         services_.supervisor->Online();
}

bool SettingWindow::SendWriteParameter(int address) {
  return services_.link != nullptr &&
         services_.link->SendDeviceCommand(DeviceCommand::WriteParameter, 0, address);
}

void SettingWindow::EditFromFader(MScrollBar* fader) {
  fader->SetInputEnabled(false);
  edits_.EditValue(fader->Addr(), StoredValue(fader->Value()), UndoStep::None);
  fader->SetInputEnabled(true);
}

int SettingWindow::StoredValue(float value) { return static_cast<int>(std::nearbyint(value)); }

int SettingWindow::Slot0Value(int address) const {
  const ParamRecord* record = services_.model.store.At(address, kSlotSing);
  return record != nullptr ? record->Value : 0;
}

void SettingWindow::LoadFaderValues() {
  for (MScrollBar* f : faders_) {
    if (f == nullptr) continue;
    f->SetValue(static_cast<float>(Slot0Value(f->Addr())));
    f->Refresh();
  }
}

void SettingWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    // Centred on the screen when it first appears.
    placed_ = true;
    const QScreen* screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  BkGroundInitAll();
}

void SettingWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) BkGroundInitAll();
  if (event->type() == QEvent::LanguageChange) setWindowTitle(FormPanel::FormText(table_.caption));
}

}  // namespace halvo
