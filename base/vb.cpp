/*
 * Converts between numbers and text: rounding half to even into 16 and 32-bit integers with an
 * overflow error, reading numbers up to the first character that does not fit, formatting by digit
 * patterns, and writing 15 or 17 significant digits with E+NN exponents. Reading goes through the
 * C locale, while most writers put the locale's comma, or else a point, as the decimal separator.
 */
#include "base/vb.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Vb {

// Non-finite values pass through: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double ArrondiPair(double x) {
    if (!std::isfinite(x)) return x;
    return std::nearbyint(x);  // the default rounding mode rounds halves to even
}

std::int16_t CInt(double x) {
    const double r = ArrondiPair(x);
    // Bounds are checked after rounding: 32767.5 rounds to 32768 and throws, while -32768.5 rounds
    // to -32768 and is kept.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) throw Erreur(ErrDepassement, "Overflow");
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x) {
    const double r = ArrondiPair(x);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) throw Erreur(ErrDepassement, "Overflow");
    return static_cast<std::int32_t>(r);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

// These are the no-break and narrow no-break spaces that some locales group digits with; Val drops
// them like any blank.
bool Espace_groupe(QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); }

double Val(const QString& text) {
    // Blanks, tabs and line feeds are dropped wherever they stand.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && !Espace_groupe(c)) s.append(c);

    // &H and &O read hex or octal digits up to the first that does not belong, stopping once the
    // value passes 32 bits; another letter after & falls to the decimal reading, which finds no
    // digit and gives 0.
    if (s.size() >= 2 && s[0] == '&') {
        const QChar k = s[1].toUpper();
        int base = k == 'H' ? 16 : (k == 'O' ? 8 : 0);
        if (base) {
            qint64 v = 0;
            int i = 2;
            for (; i < s.size(); ++i) {
                const int d = s[i].isDigit() ? s[i].digitValue()
                            : (base == 16 && s[i].toUpper() >= 'A' && s[i].toUpper() <= 'F')
                                  ? s[i].toUpper().unicode() - 'A' + 10 : -1;
                if (d < 0 || d >= base) break;
                v = v * base + d;
                if (v > 0xFFFFFFFFLL) break;
            }
            // Hex and octal constants are 16-bit or 32-bit two's complement values.
            if (v <= 0xFFFF) return double(std::int16_t(std::uint16_t(v)));
            return double(std::int32_t(std::uint32_t(v)));
        }
    }

    QByteArray num;
    int i = 0;
    const int n = int(s.size());
    // An optional sign, then digits with at most one point, with at least one digit needed: "."
    // and "-" give 0, and "2,5" stops at the comma and gives 2.
    if (i < n && (s[i] == '-' || s[i] == '+')) num.append(char(s[i++].unicode()));
    bool digits = false, point = false;
    while (i < n) {
        const QChar c = s[i];
        if (c >= '0' && c <= '9') { num.append(char(c.unicode())); digits = true; ++i; }
        else if (c == '.' && !point) { num.append('.'); point = true; ++i; }
        else break;
    }
    if (!digits) return 0.0;
    // E, e, D or d starts an exponent, taken only with digits after it: "1E" is 1, "1D3" is 1000.
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        int j = i + 1;
        QByteArray exp("e");
        if (j < n && (s[j] == '-' || s[j] == '+')) exp.append(char(s[j++].unicode()));
        bool expDigits = false;
        while (j < n && s[j] >= '0' && s[j] <= '9') { exp.append(char(s[j++].unicode())); expDigits = true; }
        if (expDigits) num.append(exp);
    }
    // Read in the C locale: the C library's own conversion would follow LC_NUMERIC and
    // take "2.5" for 2 on a comma-decimal desktop.
    const double v = QLocale::c().toDouble(QLatin1String(num));
    // Its digits hold a number: infinity is one beyond the doubles, 0 one below them.
    if (std::isinf(v)) throw Erreur(ErrDepassement, "Overflow");
    return v;
}

// Any Erreur becomes an infinity signed by the text's first non-blank character: "-1E999" gives
// -HUGE_VAL.
double Val_borne(const QString& text, double (*lecture)(const QString&)) {
    try {
        return lecture(text);
    } catch (const Erreur&) {
        return text.trimmed().startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
    }
}

QChar SeparateurDecimal() {
    // Cells and files are read back with a comma or a point: a locale writing another
    // separator (the Arabic "\u066B") would leave numbers the program cannot read again.
    return QLocale().decimalPoint() == QLatin1String(",") ? QChar(',') : QChar('.');
}

QString Heure(const QTime& t) {
    // The long format names the time zone ("t"), which the program's times never show.
    const QString f = QLocale().timeFormat(QLocale::LongFormat);
    QString sans;
    bool cite = false;
    for (QChar c : f) {
        // Apostrophes toggle quoted text, which is kept whole; only unquoted t letters go, and
        // simplified closes the gap: "HH:mm:ss t" becomes "HH:mm:ss".
        if (c == QLatin1Char('\'')) cite = !cite;
        if (!cite && c == QLatin1Char('t')) continue;
        sans += c;
    }
    return QLocale().toString(t, sans.simplified());
}

QString Date_courte(const QDate& d) { return QLocale().toString(d, QLocale::ShortFormat); }

namespace {

// A pattern's digit section, from its first to its last placeholder, and the literal
// texts around it; no section when the pattern holds no placeholder.
struct Sections {
    bool chiffres = false;
    QString prefix, body, suffix;
};

// "Total 0.00 µm" gives prefix "Total ", body "0.00" and suffix " µm"; a comma between
// placeholders stays in the body.
Sections decoupe(const QString& pattern) {
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i)
        if (pattern[i] == '0' || pattern[i] == '#' || pattern[i] == '.') {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return {};
    return {true, pattern.left(first), pattern.mid(first, last - first + 1), pattern.mid(last + 1)};
}

QString partie_entiere(const QString& body) {
    const int dot = int(body.indexOf('.'));
    return dot < 0 ? body : body.left(dot);
}

} // namespace

// "0.0#" passes; "#,##0.00" fails on its comma and "0.0 µm" on its text.
bool Motif_relisible(const QString& pattern) {
    int chiffres = 0, points = 0;
    for (QChar c : pattern) {
        if (c == '0' || c == '#') ++chiffres;
        else if (c == '.') ++points;
        else return false;
    }
    return chiffres > 0 && points <= 1;
}

QString Format(double value, const QString& pattern) {
    if (!std::isfinite(value)) return std::isnan(value) ? QStringLiteral("NaN") : QStringLiteral("Inf");
    const Sections sections = decoupe(pattern);
    if (!sections.chiffres) return pattern;
    const QString& prefix = sections.prefix;
    const QString& suffix = sections.suffix;
    const QString& body = sections.body;

    const int dot = int(body.indexOf('.'));
    const QString intPart = partie_entiere(body);
    const QString fracPart = dot < 0 ? QString() : body.mid(dot + 1);
    const bool grouping = intPart.contains(',');
    // minInt counts the integer zeros; decimals counts every place after the point, and
    // minDecimals runs to its last 0: "0.0#" gives 2 and 1.
    int minInt = 0;
    for (QChar c : intPart) if (c == '0') ++minInt;
    int decimals = 0, minDecimals = 0;
    for (QChar c : fracPart) {
        if (c == '0') { ++decimals; minDecimals = decimals; }
        else if (c == '#') ++decimals;
    }

    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString ip = digits, fp;
    if (decimals > 0) {
        const int p = int(digits.indexOf('.'));
        ip = digits.left(p);
        fp = digits.mid(p + 1);
    }
    while (fp.size() > minDecimals && fp.endsWith('0')) fp.chop(1);
    if (ip == QLatin1String("0") && minInt == 0) ip.clear();
    while (ip.size() < minInt) ip.prepend('0');
    if (grouping) {
        const QString sep = QLocale().groupSeparator();
        // "1234567" takes separators at 4 then at 1, giving 1,234,567 with the locale's separator.
        for (int k = int(ip.size()) - 3; k > 0; k -= 3) ip.insert(k, sep);
    }
    // A value rounded to all zeros takes no minus: -0.001 with "0.00" gives "0.00".
    bool zero = true;
    for (QChar c : ip + fp) if (c != '0' && c.isDigit()) { zero = false; break; }

    QString out = ip;
    if (dot >= 0) out += SeparateurDecimal() + fp;
    if (value < 0 && !zero) out.prepend('-');
    return prefix + out + suffix;
}

static QString general(double value, int chiffres = 15) {
    if (value == 0) return QStringLiteral("0");
    QString s = QString::number(value, 'g', chiffres);
    if (s.contains('e')) {
        // Exponents are written E+NN / E-NN: a sign always, two digits at least.
        const int e = int(s.indexOf('e'));
        QString mant = s.left(e), exp = s.mid(e + 1);
        const QChar sign = exp[0] == '-' ? QChar('-') : QChar('+');
        if (exp[0] == '-' || exp[0] == '+') exp.remove(0, 1);
        while (exp.size() > 2 && exp.startsWith('0')) exp.remove(0, 1);
        while (exp.size() < 2) exp.prepend('0');
        s = mant + 'E' + sign + exp;
    }
    return s;
}

QString CStr(double value) {
    QString s = general(value);
    return s.replace('.', SeparateurDecimal());
}

QString CStr_etendu(long double value) {
    const long double a = std::fabs(value);
    if (!std::isfinite(value) || a <= std::numeric_limits<double>::max()) return CStr(double(value));
    // The decimal exponent apart, the mantissa within 1..10 holds in a double.
    int k = int(std::floor(std::log10(a)));
    const double m = double(a / std::pow(10.0L, k));
    QString mantisse = general(m);
    // A mantissa that 15 digits round up to 10 is written as 1, with the exponent raised by one.
    if (mantisse == QLatin1String("10")) {
        mantisse = QStringLiteral("1");
        ++k;
    }
    return (value < 0 ? QStringLiteral("-") : QString()) + mantisse.replace('.', SeparateurDecimal()) +
           QStringLiteral("E+") + QString::number(k);
}

QString CStr_simple(float value) {
    // Seven digits suit a float: 0.1f writes 0.1, not 0.100000001490116.
    QString s = general(double(value), 7);
    return s.replace('.', SeparateurDecimal());
}

QString CStr_relisible(double value) {
    bool relu = false;
    // The 15-digit text is kept when it reads back as the same double, else 17 digits, which
    // always do: 0.1 stays "0.1", but 0.1 + 0.2 writes "0.3" at 15 digits, which reads as another
    // double, so it becomes "0.30000000000000004".
    const double r = general(value).toDouble(&relu);
    if (!std::isfinite(value) || (relu && r == value)) return CStr(value);
    return general(value, 17).replace('.', SeparateurDecimal());
}

QString CStr_fichier(double value) {
    const QString t = CStr_relisible(value);
    // Non-negative values get Str's leading space; NaN fails the test and gets none.
    return value >= 0 ? ' ' + t : t;
}

QString Str(double value) {
    // Unlike CStr, this keeps the point whatever the locale.
    QString s = general(value);
    return value >= 0 ? ' ' + s : s;
}

} // namespace Vb
