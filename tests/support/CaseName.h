#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>

// Names for the cases of parameterised tests, so a failing case names itself
// (".../Legend.ReadsLikeTheSplitCaption/ThreePlusByFour") instead of showing
// the bytes of its parameter.
namespace CaseName
{
// Any text as a test name: letters and digits stay, a blank becomes '_' and
// other characters are spelled out, so cases that differ only in punctuation
// keep different names.
inline std::string From(const QString &text)
{
    static const std::pair<char16_t, const char *> spelled[] = {
        {u'.', "Dot"},      {u'/', "Slash"},   {u'\\', "Backslash"}, {u':', "Colon"},    {u'<', "Less"},
        {u'>', "Greater"},  {u'"', "Quote"},   {u'|', "Bar"},        {u'?', "Question"}, {u'*', "Star"},
        {u'+', "Plus"},     {u'-', "Minus"},   {u'(', "Open"},       {u')', "Close"},    {u'\t', "Tab"},
        {u'\n', "Newline"}, {u'\r', "Return"}, {u',', "Comma"},      {u'=', "Equals"},
    };
    std::string name;
    const auto separate = [&name] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128 && (std::isalnum(int(u)) || u == '_')) {
            name += char(u);
            continue;
        }
        separate();
        if (u == u' ')
            continue;
        const char *word = nullptr;
        for (const auto &[character, spelling] : spelled)
            if (character == u)
                word = spelling;
        name += word ? std::string(word)
                     : QStringLiteral("U%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper().toStdString();
        name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? std::string("Empty") : name;
}
inline std::string From(const char *text)
{
    return From(QString::fromUtf8(text));
}
inline std::string From(const char16_t *text)
{
    return From(QString::fromUtf16(text));
}
inline std::string From(const std::string &text)
{
    return From(QString::fromStdString(text));
}

// The first part of a row of a case table: its name, by which the case is
// also printed, so neither the test list nor a failure shows the row's bytes.
// Derive the row from it; its initialiser then starts with the name.
template <class Char> struct TCaseOf {
    const Char *Name;
    friend std::ostream &operator<<(std::ostream &os, const TCaseOf &row) { return os << From(row.Name); }
};
using TCase = TCaseOf<char>;

// The generator for case tables whose rows carry their own `Name`:
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::Values(...), CaseName::ByName());
struct ByName {
    template <class T> std::string operator()(const testing::TestParamInfo<T> &info) const
    {
        return From(info.param.Name);
    }
};

// The generator for rows named from their fields: describe(param) gives any text.
template <class Describe> auto By(Describe describe)
{
    return [describe](const auto &info) { return From(describe(info.param)); };
}
} // namespace CaseName
