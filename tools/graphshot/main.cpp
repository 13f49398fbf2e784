// graphshot: renders the response graph of one page of the default image to a PNG file.
//
//   graphshot OUT.png [--size WxH] [--scale R] [--page P] [--mode 0|1] [--select N]
//                     [--blink] [--fading L] [--locked] [--bypass] [--crop X,Y,W,H]
//
// The picture is what the main window shows: background, grid, curves, markers and readout.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "params/device_addresses.h"
#include "params/model.h"
#include "params/store_ops.h"
#include "response/curve_host.h"
#include "response/graph_renderer.h"
#include "response/response_curves.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders the response graph to a PNG file."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
  const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("graph size WxH"),
                                      QStringLiteral("WxH"), QStringLiteral("960x345"));
  const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("pixel ratio"),
                                       QStringLiteral("R"), QStringLiteral("1"));
  const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("page 0..10"),
                                      QStringLiteral("P"), QStringLiteral("0"));
  const QCommandLineOption modeOption(QStringLiteral("mode"),
                                      QStringLiteral("scene 0 SING, 1 DISCO"), QStringLiteral("M"),
                                      QStringLiteral("0"));
  const QCommandLineOption selectOption(QStringLiteral("select"), QStringLiteral("selected point"),
                                        QStringLiteral("N"), QStringLiteral("0"));
  const QCommandLineOption fadingOption(QStringLiteral("fading"),
                                        QStringLiteral("fade in the summed fill at level L"),
                                        QStringLiteral("L"));
  const QCommandLineOption blinkOption(QStringLiteral("blink"), QStringLiteral("pulsed marker"));
  const QCommandLineOption lockedOption(QStringLiteral("locked"),
                                        QStringLiteral("automatic scene control on"));
  const QCommandLineOption bypassOption(QStringLiteral("bypass"), QStringLiteral("page bypassed"));
  const QCommandLineOption cropOption(QStringLiteral("crop"),
                                      QStringLiteral("write only this part (device pixels)"),
                                      QStringLiteral("X,Y,W,H"));
  parser.addOptions({sizeOption, scaleOption, pageOption, modeOption, selectOption, fadingOption,
                     blinkOption, lockedOption, bypassOption, cropOption});
  parser.process(app);
  if (parser.positionalArguments().size() != 1) {
    std::fprintf(stderr, "graphshot: give one output file\n");
    return 2;
  }
  const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
  bool okW = false;
  bool okH = false;
  bool okScale = false;
  const int width = size.size() == 2 ? size[0].toInt(&okW) : 0;
  const int height = size.size() == 2 ? size[1].toInt(&okH) : 0;
  const double scale = parser.value(scaleOption).toDouble(&okScale);
  if (!okW || !okH || width < 100 || height < 100 || !okScale || scale <= 0 || scale > 4) {
    std::fprintf(stderr, "graphshot: bad --size or --scale\n");
    return 2;
  }

  halvo::ParamModel model;
  halvo::InitializeParamModel(model);
  model.state.CurrentPage = std::clamp(parser.value(pageOption).toInt(), 0, halvo::kPageCount - 1);
  model.state.CurrentMode = parser.value(modeOption).toInt() == 1 ? 1 : 0;
  model.state.AutoModeControl = parser.isSet(lockedOption);
  if (parser.isSet(bypassOption)) {
    halvo::WriteValue(model.store, halvo::kBypassFirstAddress + model.state.CurrentPage, 0, 1);
  }
  halvo::NullCurveHost host;
  halvo::ResponseCurves curves(model, host);
  curves.SetGraphSize(width, height);
  curves.RebuildCurve(true);
  curves.UpdatePointCurve(parser.value(selectOption).toInt());

  halvo::GraphRenderer renderer(model, curves);
  renderer.EnsureBuffers(QSize(width, height), scale);
  renderer.DrawOtherCurves();
  halvo::GraphFade fade;
  if (parser.isSet(fadingOption)) {
    fade.Fading = true;
    fade.FadeLevel = parser.value(fadingOption).toInt();
  }
  renderer.DrawGraph(fade, parser.isSet(blinkOption));
  const QString out = parser.positionalArguments().front();
  QImage picture = renderer.GraphFrontImage();
  if (parser.isSet(cropOption)) {
    const QStringList part = parser.value(cropOption).split(QLatin1Char(','));
    if (part.size() == 4) {
      picture = picture.copy(part[0].toInt(), part[1].toInt(), part[2].toInt(), part[3].toInt());
    }
  }
  if (!picture.save(out)) {
    std::fprintf(stderr, "graphshot: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
