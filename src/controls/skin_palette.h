#pragma once

// The skin's colours, shared by the image generator (tools/skingen) and by the code that draws
// next to the images at run time (panel labels and group frames, the response graph's curves),
// so drawn and generated parts cannot drift apart.

#include <QRgb>
#include <array>

namespace halvo::skin {

// Surfaces, darkest to lightest.
inline constexpr QRgb kWindow = 0xFF323232;  // window background under everything (50,50,50)
inline constexpr QRgb kPanel = 0xFF26282C;   // page panels and setting-window faces
inline constexpr QRgb kPanelEdgeLight = 0xFF3A3D43;
inline constexpr QRgb kPanelEdgeDark = 0xFF141517;
inline constexpr QRgb kWell = 0xFF111214;  // readouts, grooves, display wells
inline constexpr QRgb kKey = 0xFF3B3E44;   // unlit key caps
inline constexpr QRgb kKeyPressed = 0xFF2C2E33;

// Text.
inline constexpr QRgb kLabel = 0xFFD2D4D8;     // panel labels and key legends
inline constexpr QRgb kLabelDim = 0xFF8C9097;  // secondary labels, scale marks
inline constexpr QRgb kLabelDisabled = 0xFF55585E;
inline constexpr QRgb kGroupFrame = 0xFF474B52;  // titled group outlines on the panels
inline constexpr QRgb kGroupTitle = 0xFFB9BCC2;

// Lamps and lit tracks: amber for the SING scene (and general "on"), ice blue for DISCO, green
// for link and enable lamps, red for mutes, grey for anything locked.
inline constexpr QRgb kAmber = 0xFFFFB22E;
inline constexpr QRgb kDisco = 0xFF46BEFF;
inline constexpr QRgb kGreen = 0xFF4BE36A;
inline constexpr QRgb kRed = 0xFFFF4A3D;
inline constexpr QRgb kLocked = 0xFF6E7178;

// Colour of each response-graph point by point number (band markers 325.. and 342.. carry the
// colour of the band with their number).
inline constexpr std::array<QRgb, 17> kPointColours = {
    qRgb(82, 231, 51),  qRgb(58, 139, 228), qRgb(192, 26, 230), qRgb(244, 33, 41),
    qRgb(88, 0, 248),   qRgb(190, 255, 8),  qRgb(27, 180, 255), qRgb(41, 255, 169),
    qRgb(108, 183, 94), qRgb(95, 138, 180), qRgb(162, 87, 182), qRgb(188, 84, 86),
    qRgb(111, 79, 191), qRgb(164, 198, 78), qRgb(84, 159, 194), qRgb(150, 100, 32),
    qRgb(244, 33, 41)};

}  // namespace halvo::skin
