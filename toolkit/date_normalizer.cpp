#include "toolkit/date_normalizer.h"

#include <utility>

namespace toolkit::dates {

namespace {

// The digits of the script whose zero is given as ASCII ones; a zero outside the Basic
// Multilingual Plane comes as a surrogate pair.
QString asciiDigits(QString s, const QString& zeroDigit) {
    if (zeroDigit.size() == 1) {
        const char16_t zero = zeroDigit.at(0).unicode();
        for (QChar& c : s) {
            if (c.unicode() >= zero && c.unicode() <= zero + 9)
                c = QChar(u'0' + (c.unicode() - zero));
        }
    } else if (zeroDigit.size() == 2) {
        const QChar high = zeroDigit.at(0);
        const char16_t zero = zeroDigit.at(1).unicode();
        QString ascii;
        ascii.reserve(s.size());
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s.at(i) == high && i + 1 < s.size() && s.at(i + 1).unicode() >= zero &&
                s.at(i + 1).unicode() <= zero + 9) {
                ascii += QChar(u'0' + (s.at(i + 1).unicode() - zero));
                ++i;
            } else {
                ascii += s.at(i);
            }
        }
        s = ascii;
    }
    return s;
}

} // namespace

Normalizer::Normalizer(const QLocale& locale)
    : m_locale(locale) {
    if (m_locale.zeroDigit() != QLatin1String("0"))
        m_zeroDigit = m_locale.zeroDigit();
}

QString Normalizer::operator()(const QString& text, Fold fold) const {
    // Compatibility forms read as what they stand for: the full-width digits and marks that East
    // Asian input methods type ("１９６０／３／１５"), the era squares (㍼ for 昭和) and the
    // narrow no-break space some locales put before am and pm.
    QString s = text.normalized(QString::NormalizationForm_KC);
    // Direction marks and other invisible format characters come along with dates copied from
    // right-to-left text and from some locales' own formats; they are no part of the date.
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    // The locale's own digits read as ASCII ones; ASCII digits read in every locale.
    s = asciiDigits(std::move(s), m_zeroDigit);
    // Commas of other scripts, from the locales' own long dates (the Ethiopic colon stands
    // after a weekday where others write a comma: "ሠሉስ፥ 15"), and the Ethiopic word space,
    // which divides words as a space does ("ሰሊጝ፡ 15 ክብላ").
    for (const char16_t comma : {u'\u060C', u'\uFF0C', u'\u1363', u'\u1365', u'\u2E41'})
        s.replace(QChar(comma), QLatin1Char(','));
    s.replace(QChar(u'\u1361'), QLatin1Char(' '));
    // Shavian marks a name with a dot before it ("·𐑥𐑸𐑗"); the name is read without it.
    for (qsizetype i = s.indexOf(QChar(u'\u00B7')); i >= 0; i = s.indexOf(QChar(u'\u00B7'), i)) {
        const bool beforeShavian =
            i + 2 < s.size() && s.at(i + 1).isHighSurrogate() &&
            QChar::script(QChar::surrogateToUcs4(s.at(i + 1), s.at(i + 2))) == QChar::Script_Shavian;
        if (beforeShavian)
            s.remove(i, 1);
        else
            ++i;
    }
    s = fold == LocaleCase ? m_locale.toLower(s) : s.toCaseFolded();
    return s.simplified();
}

} // namespace toolkit::dates
