#pragma once

// Turns a form table into widgets: one widget per row (Frame rows become outlines of their
// panel), each placed in its container, given its design properties by name and registered
// with its panel for labels and right anchors. Building fails with a message naming the row
// when a class is unknown or a property does not exist on the widget.

#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "forms/form_table.h"

namespace halvo {

using WidgetFactory = std::function<QWidget*(const FormControl& row, QWidget* parent)>;
using WidgetFactories = std::map<QString, WidgetFactory>;

class FormWidgets {
 public:
  QWidget* Get(const QString& key) const;
  QWidget* Get(const QString& name, int index) const;
  template <class T>
  T* As(const QString& name, int index = -1) const {
    return qobject_cast<T*>(Get(name, index));
  }
  // The members of a control array, indexed by their array index (nullptr for gaps).
  template <class T>
  std::vector<T*> Array(const QString& name) const {
    std::vector<T*> out;
    for (const auto& [key, entry] : widgets_) {
      if (entry.row->name != name || entry.row->index < 0) continue;
      const auto i = static_cast<std::size_t>(entry.row->index);
      if (out.size() <= i) out.resize(i + 1, nullptr);
      out[i] = qobject_cast<T*>(entry.widget);
    }
    return out;
  }
  // The table row a widget was built from (nullptr for a widget not built from the table).
  const FormControl* RowOf(const QWidget* widget) const;
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& [key, entry] : widgets_) f(*entry.row, entry.widget);
  }
  void Insert(const FormControl& row, QWidget* widget);

 private:
  struct Entry {
    const FormControl* row;
    QWidget* widget;
  };
  std::map<QString, Entry> widgets_;
};

// Builds every row of `table` under `client` (the window's client area, itself a FormPanel when
// labels or frames sit on it). The table must outlive the widgets. False with `error` set when a
// row cannot be built; widgets made before the failure stay children of `client`.
bool BuildForm(const FormTable& table, QWidget* client, const WidgetFactories& factories,
               FormWidgets* widgets, QString* error);

// Sets one design property by name; false with a message when the widget has no such property
// or the value does not convert.
bool ApplyDesignProperty(QObject* object, const QString& name, const QVariant& value,
                         QString* error);

// Places a control at a position given in twips (15 per pixel) and remembers the twips, so the
// window can report the design position exactly (100000 twips is not a whole pixel).
void PlaceTwips(QWidget* control, int leftTwips, int topTwips);
int LeftTwips(const QWidget* control);
int TopTwips(const QWidget* control);

}  // namespace halvo
