#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "controls/skin_drawing.h"

namespace halvo {
namespace {

// A widget that paints itself in one colour, or left half / right half in two.
class Painted : public QWidget {
 public:
  Painted(QWidget* parent, QColor left, QColor right = QColor()) : QWidget(parent) {
    left_ = left;
    right_ = right.isValid() ? right : left;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(QRect(0, 0, width() / 2, height()), left_);
    p.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), right_);
  }

 private:
  QColor left_;
  QColor right_;
};

bool Contains(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// Window (red | blue halves) > transparent panel > control; a green sibling below the control
// and a yellow one above it both overlap it.
struct Scene {
  Painted window{nullptr, Qt::red, Qt::blue};
  QWidget panel{&window};
  Painted below{&panel, Qt::green};
  Painted control{&panel, Qt::magenta};
  Painted above{&panel, Qt::yellow};

  Scene() {
    window.resize(200, 100);
    panel.setGeometry(50, 20, 140, 70);  // paints nothing itself
    below.setGeometry(0, 0, 45, 70);
    control.setGeometry(40, 20, 40, 20);  // window x 90..129, y 40..59
    above.setGeometry(75, 20, 30, 20);
  }
};

TEST(CaptureBackground, RendersWhatLiesUnderTheControlButNotTheControlOrWhatIsAboveIt) {
  Scene scene;  // never shown: rendering works offscreen and before the first show
  const QImage background = RenderBackgroundUnder(scene.control);
  ASSERT_EQ(background.size(), QSize(40, 20));
  EXPECT_EQ(background.pixelColor(0, 0), QColor(Qt::green));   // sibling below, x 90..94
  EXPECT_EQ(background.pixelColor(6, 10), QColor(Qt::red));    // window, x 96..99
  EXPECT_EQ(background.pixelColor(12, 10), QColor(Qt::blue));  // window, x 100..
  EXPECT_EQ(background.pixelColor(39, 19), QColor(Qt::blue));
  EXPECT_FALSE(Contains(background, Qt::magenta));
  EXPECT_FALSE(Contains(background, Qt::yellow));
}

TEST(CaptureBackground, BuffersFollowTheControlAndEveryRedrawStartsFromTheBackground) {
  Scene scene;
  SkinBuffers buffers;
  EXPECT_FALSE(buffers.BeginRedraw());  // nothing captured yet
  buffers.CaptureBackground(scene.control, true);
  EXPECT_FALSE(scene.control.isHidden());
  ASSERT_TRUE(buffers.HasBackground());
  ASSERT_TRUE(buffers.HasWorking());
  EXPECT_EQ(buffers.Working().size(), QSize(40, 20));

  {  // the control's static layer goes onto the background once
    QPainter p(&buffers.Background());
    p.fillRect(QRect(20, 0, 4, 20), Qt::white);
  }
  ASSERT_TRUE(buffers.BeginRedraw());
  {
    QPainter p(&buffers.Working());
    p.fillRect(QRect(30, 0, 2, 20), Qt::black);
  }
  ASSERT_TRUE(buffers.BeginRedraw());  // the previous frame's drawing is gone
  EXPECT_EQ(buffers.Working().pixelColor(30, 5), QColor(Qt::blue));
  EXPECT_EQ(buffers.Working().pixelColor(21, 5), QColor(Qt::white));

  QImage screen(40, 20, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::transparent);
  {
    QPainter p(&screen);
    buffers.Present(p);
  }
  EXPECT_EQ(screen, buffers.Working());

  scene.control.resize(60, 20);
  buffers.CreateWorkingBuffer(scene.control);
  EXPECT_EQ(buffers.Working().size(), QSize(60, 20));
  buffers.Release();
  EXPECT_FALSE(buffers.BeginRedraw());
}

}  // namespace
}  // namespace halvo
