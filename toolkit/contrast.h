#pragma once

#include <QColor>

#include <initializer_list>

namespace toolkit {

/// Marks that a person needs to see (an error frame, a focus frame, a tick) have to stand out
/// from whatever the desktop's palette puts around them, a dark one included. Contrast here is
/// the WCAG 2 ratio of relative luminances, from 1 (the same) to 21 (black on white).

/// The least contrast asked of a mark against what it stands on.
constexpr double MarkContrast = 3.0;

/// The contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

/// `preferred` itself where it stands out from every one of `grounds` by `ratio`; otherwise the
/// colour of its hue and saturation with the nearest lightness that does, so that a red mark
/// stays red, only lighter on a dark window. Where no lightness reaches the ratio against them
/// all, black or white, whichever stands out more.
QColor standingOut(const QColor& preferred, std::initializer_list<QColor> grounds,
                   double ratio = MarkContrast);

/// Black or white, whichever stands out more on `ground`: for a sign drawn on a mark.
QColor inkOn(const QColor& ground);

} // namespace toolkit
