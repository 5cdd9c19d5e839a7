#include "script/vbscript/Locale.h"

#include "script/vbscript/Dispatch.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::array<std::u16string_view, 12> kEnglishMonths = {u"January",   u"February", u"March",    u"April",
                                                                u"May",       u"June",     u"July",     u"August",
                                                                u"September", u"October",  u"November", u"December"};
constexpr std::array<std::u16string_view, 12> kEnglishShortMonths = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                                     u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
constexpr std::array<std::u16string_view, 7> kEnglishWeekdays = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                                 u"Thursday", u"Friday", u"Saturday"};
constexpr std::array<std::u16string_view, 7> kEnglishShortWeekdays = {u"Sun", u"Mon", u"Tue", u"Wed",
                                                                      u"Thu", u"Fri", u"Sat"};

constexpr std::array<std::u16string_view, 12> kGermanMonths = {u"Januar",    u"Februar", u"März",     u"April",
                                                               u"Mai",       u"Juni",    u"Juli",     u"August",
                                                               u"September", u"Oktober", u"November", u"Dezember"};
constexpr std::array<std::u16string_view, 12> kGermanShortMonths = {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun",
                                                                    u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
constexpr std::array<std::u16string_view, 7> kGermanWeekdays = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                                                                u"Donnerstag", u"Freitag", u"Samstag"};
constexpr std::array<std::u16string_view, 7> kGermanShortWeekdays = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};

constexpr std::array<std::u16string_view, 12> kFrenchMonths = {u"janvier",   u"février", u"mars",     u"avril",
                                                               u"mai",       u"juin",    u"juillet",  u"août",
                                                               u"septembre", u"octobre", u"novembre", u"décembre"};
constexpr std::array<std::u16string_view, 12> kFrenchShortMonths = {
    u"janv.", u"févr.", u"mars", u"avr.", u"mai", u"juin", u"juil.", u"août", u"sept.", u"oct.", u"nov.", u"déc."};
constexpr std::array<std::u16string_view, 7> kFrenchWeekdays = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                                                                u"jeudi",    u"vendredi", u"samedi"};
constexpr std::array<std::u16string_view, 7> kFrenchShortWeekdays = {u"dim.", u"lun.", u"mar.", u"mer.",
                                                                     u"jeu.", u"ven.", u"sam."};

constexpr std::array<std::u16string_view, 12> kKoreanMonths = {u"1월", u"2월", u"3월", u"4월",  u"5월",  u"6월",
                                                               u"7월", u"8월", u"9월", u"10월", u"11월", u"12월"};
constexpr std::array<std::u16string_view, 7> kKoreanWeekdays = {u"일요일", u"월요일", u"화요일", u"수요일",
                                                                u"목요일", u"금요일", u"토요일"};
constexpr std::array<std::u16string_view, 7> kKoreanShortWeekdays = {u"일", u"월", u"화", u"수", u"목", u"금", u"토"};

// id, tag; decimal point, group separator; currency, after the amount, negative in parentheses, its digits;
// order of a date; short date, long date, long time; the words for before and after noon; names.
constexpr TLocale kLocales[] = {
    {1033, u"en-us", u'.', u',', u"$", false, true, 2, EDateOrder::MonthDayYear, u"M/d/yyyy", u"dddd, MMMM d, yyyy",
     u"h:mm:ss tt", u"AM", u"PM", kEnglishMonths, kEnglishShortMonths, kEnglishWeekdays, kEnglishShortWeekdays},
    {2057, u"en-gb", u'.', u',', u"£", false, false, 2, EDateOrder::DayMonthYear, u"dd/MM/yyyy", u"dd MMMM yyyy",
     u"HH:mm:ss", u"AM", u"PM", kEnglishMonths, kEnglishShortMonths, kEnglishWeekdays, kEnglishShortWeekdays},
    {1031, u"de-de", u',', u'.', u"€", true, false, 2, EDateOrder::DayMonthYear, u"dd.MM.yyyy", u"dddd, d. MMMM yyyy",
     u"HH:mm:ss", u"", u"", kGermanMonths, kGermanShortMonths, kGermanWeekdays, kGermanShortWeekdays},
    {1036, u"fr-fr", u',', u'\u00A0', u"€", true, false, 2, EDateOrder::DayMonthYear, u"dd/MM/yyyy",
     u"dddd d MMMM yyyy", u"HH:mm:ss", u"", u"", kFrenchMonths, kFrenchShortMonths, kFrenchWeekdays,
     kFrenchShortWeekdays},
    {1042, u"ko-kr", u'.', u',', u"₩", false, false, 0, EDateOrder::YearMonthDay, u"yyyy-MM-dd", u"yyyy년 M월 d일 dddd",
     u"tt h:mm:ss", u"오전", u"오후", kKoreanMonths, kKoreanMonths, kKoreanWeekdays, kKoreanShortWeekdays},
};

thread_local const TLocale* const* tLocale = nullptr;

} // namespace

const TLocale& UsEnglish() {
    return kLocales[0];
}

const TLocale* FindLocale(int32_t id) {
    const auto found =
        std::find_if(std::begin(kLocales), std::end(kLocales), [&](const TLocale& l) { return l.id == id; });
    return found == std::end(kLocales) ? nullptr : &*found;
}

const TLocale* FindLocale(std::u16string_view tag) {
    for (const TLocale& locale : kLocales)
        if (NamesEqual(locale.tag, tag) || (tag.size() == 2 && NamesEqual(locale.tag.substr(0, 2), tag)))
            return &locale;
    return nullptr;
}

const TLocale& CurrentLocale() {
    return tLocale && *tLocale ? **tLocale : kLocales[0];
}

CLocaleScope::CLocaleScope(const TLocale* const& locale) : m_outer(tLocale) {
    tLocale = &locale;
}

CLocaleScope::~CLocaleScope() {
    tLocale = m_outer;
}
