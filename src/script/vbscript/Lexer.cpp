#include "script/vbscript/Lexer.h"

#include "script/vbscript/DateTime.h"
#include "script/vbscript/Dispatch.h"
#include "script/vbscript/Numbers.h"

#include <array>
#include <cmath>

namespace {

struct TKeyword {
    std::u16string_view name;
    ETok token;
};

constexpr std::array kKeywords = {
    TKeyword{u"and", ETok::And},         TKeyword{u"call", ETok::Call},         TKeyword{u"case", ETok::Case},
    TKeyword{u"class", ETok::Class},     TKeyword{u"const", ETok::Const},       TKeyword{u"dim", ETok::Dim},
    TKeyword{u"do", ETok::Do},           TKeyword{u"each", ETok::Each},         TKeyword{u"else", ETok::Else},
    TKeyword{u"elseif", ETok::ElseIf},   TKeyword{u"empty", ETok::Empty},       TKeyword{u"end", ETok::EndKw},
    TKeyword{u"eqv", ETok::Eqv},         TKeyword{u"erase", ETok::Erase},       TKeyword{u"exit", ETok::Exit},
    TKeyword{u"false", ETok::False},     TKeyword{u"for", ETok::For},           TKeyword{u"function", ETok::Function},
    TKeyword{u"if", ETok::If},           TKeyword{u"imp", ETok::Imp},           TKeyword{u"in", ETok::In},
    TKeyword{u"is", ETok::Is},           TKeyword{u"loop", ETok::Loop},         TKeyword{u"me", ETok::Me},
    TKeyword{u"mod", ETok::Mod},         TKeyword{u"new", ETok::New},           TKeyword{u"next", ETok::Next},
    TKeyword{u"not", ETok::Not},         TKeyword{u"nothing", ETok::Nothing},   TKeyword{u"null", ETok::Null},
    TKeyword{u"on", ETok::On},           TKeyword{u"option", ETok::Option},     TKeyword{u"or", ETok::Or},
    TKeyword{u"private", ETok::Private}, TKeyword{u"property", ETok::Property}, TKeyword{u"public", ETok::Public},
    TKeyword{u"redim", ETok::ReDim},     TKeyword{u"select", ETok::Select},     TKeyword{u"set", ETok::Set},
    TKeyword{u"sub", ETok::Sub},         TKeyword{u"then", ETok::Then},         TKeyword{u"to", ETok::To},
    TKeyword{u"true", ETok::True},       TKeyword{u"until", ETok::Until},       TKeyword{u"wend", ETok::Wend},
    TKeyword{u"while", ETok::While},     TKeyword{u"with", ETok::With},         TKeyword{u"xor", ETok::Xor},
};

bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0xFFFE);
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == 0xA0 || c == 0xFEFF || c == u'\v' || c == u'\f';
}

class CLexer {
public:
    CLexer(std::u16string_view text, int firstLine) : m_text(text), m_line(firstLine) {}

    std::vector<TToken> Run() {
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos];
            if (IsBlank(c)) {
                ++m_pos;
                m_spaceBefore = true;
                continue;
            }
            if (c == u'\'') {
                SkipComment();
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                NewLine();
                continue;
            }
            if (c == u'_' && ContinuesLine()) {
                continue;
            }
            Lex();
            m_spaceBefore = m_continued = false;
        }
        Push(ETok::Newline);
        Push(ETok::End);
        return std::move(m_tokens);
    }

private:
    [[noreturn]] void Fail(int number) {
        CScriptError error(number);
        error.line = m_line;
        error.column = Column();
        throw error;
    }

    int Column() const { return static_cast<int>(m_pos - m_lineStart); }

    void Push(ETok kind, std::u16string text = {}, CVariant value = {}) {
        TToken& token = m_tokens.emplace_back();
        token.kind = kind;
        token.text = std::move(text);
        token.value = std::move(value);
        token.line = m_line;
        token.column = m_tokenColumn;
    }

    void NewLine() {
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        m_tokenColumn = Column();
        Push(ETok::Newline);
        ++m_line;
        m_lineStart = m_pos;
        m_spaceBefore = true;
    }

    void SkipComment() {
        while (m_pos < m_text.size() && m_text[m_pos] != u'\r' && m_text[m_pos] != u'\n')
            ++m_pos;
    }

    // " _" at the end of a line joins it to the next.
    bool ContinuesLine() {
        size_t next = m_pos + 1;
        while (next < m_text.size() && IsBlank(m_text[next]))
            ++next;
        if (next < m_text.size() && m_text[next] != u'\r' && m_text[next] != u'\n')
            return false;
        m_pos = next;
        if (m_pos < m_text.size()) {
            if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
                ++m_pos;
            ++m_pos;
        }
        ++m_line;
        m_lineStart = m_pos;
        m_spaceBefore = m_continued = true;
        return true;
    }

    void Lex() {
        m_tokenColumn = Column();
        const char16_t c = m_text[m_pos];
        if (IsLetter(c)) {
            LexWord();
        } else if (c == u'[') {
            LexBracketName();
        } else if (IsDigit(c) || (c == u'.' && m_pos + 1 < m_text.size() && IsDigit(m_text[m_pos + 1]) &&
                                  (m_spaceBefore || m_tokens.empty() || !EndsOperand()))) {
            LexNumber();
        } else if (c == u'"') {
            LexString();
        } else if (c == u'#') {
            LexDate();
        } else if (c == u'&' && StartsRadix()) {
            LexRadix();
        } else {
            LexOperator();
        }
    }

    // "&H1F" and "&O17", but not "& Hex(1)" written without a blank.
    bool StartsRadix() const {
        if (m_pos + 2 >= m_text.size())
            return false;
        const char16_t kind = m_text[m_pos + 1] | 0x20;
        const char16_t digit = m_text[m_pos + 2];
        if (kind == u'h')
            return IsDigit(digit) || ((digit | 0x20) >= u'a' && (digit | 0x20) <= u'f');
        return kind == u'o' && digit >= u'0' && digit <= u'7';
    }

    bool EndsOperand() const {
        const ETok last = m_tokens.back().kind;
        return last == ETok::Ident || last == ETok::RParen || last == ETok::Me || last == ETok::Literal;
    }

    void LexWord() {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && (IsLetter(m_text[m_pos]) || IsDigit(m_text[m_pos]) || m_text[m_pos] == u'_'))
            ++m_pos;
        std::u16string word(m_text.substr(start, m_pos - start));
        if (word.size() > 255)
            Fail(1030);
        const bool afterDot =
            !m_tokens.empty() && (m_tokens.back().kind == ETok::Dot || m_tokens.back().kind == ETok::WithDot);
        if (!afterDot) {
            if (NamesEqual(word, u"rem")) {
                SkipComment();
                return;
            }
            for (const TKeyword& keyword : kKeywords)
                if (NamesEqual(word, keyword.name)) {
                    Push(keyword.token, std::move(word));
                    return;
                }
        }
        Push(ETok::Ident, std::move(word));
    }

    void LexBracketName() {
        const size_t start = ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u']' && m_text[m_pos] != u'\n' && m_text[m_pos] != u'\r')
            ++m_pos;
        if (m_pos >= m_text.size() || m_text[m_pos] != u']')
            Fail(1007);
        Push(ETok::Ident, std::u16string(m_text.substr(start, m_pos - start)));
        ++m_pos;
    }

    void LexNumber() {
        const size_t start = m_pos;
        bool isFloat = false;
        while (m_pos < m_text.size() && IsDigit(m_text[m_pos]))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
            isFloat = true;
            ++m_pos;
            while (m_pos < m_text.size() && IsDigit(m_text[m_pos]))
                ++m_pos;
        }
        if (m_pos < m_text.size() && (m_text[m_pos] | 0x20) == u'e') {
            size_t p = m_pos + 1;
            if (p < m_text.size() && (m_text[p] == u'+' || m_text[p] == u'-'))
                ++p;
            if (p < m_text.size() && IsDigit(m_text[p])) {
                isFloat = true;
                m_pos = p;
                while (m_pos < m_text.size() && IsDigit(m_text[m_pos]))
                    ++m_pos;
            }
        }
        if (m_pos < m_text.size() && (IsLetter(m_text[m_pos]) || m_text[m_pos] == u'_'))
            Fail(1031);
        const auto value = ParseNumber(m_text.substr(start, m_pos - start), UsEnglish());
        if (!value || std::isinf(*value))
            Fail(1031);
        PushNumber(*value, isFloat);
    }

    void PushNumber(double value, bool isFloat) {
        if (!isFloat && value >= -32768 && value <= 32767)
            Push(ETok::Literal, {}, CVariant(static_cast<int16_t>(value)));
        else if (!isFloat && value >= -2147483648.0 && value <= 2147483647.0)
            Push(ETok::Literal, {}, CVariant(static_cast<int32_t>(value)));
        else
            Push(ETok::Literal, {}, CVariant(value));
    }

    void LexRadix() {
        const size_t start = m_pos;
        ++m_pos;
        int base = 8;
        if ((m_text[m_pos] | 0x20) == u'h') {
            base = 16;
            ++m_pos;
        } else if ((m_text[m_pos] | 0x20) == u'o') {
            ++m_pos;
        }
        uint64_t value = 0;
        size_t digits = 0;
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos] | (m_text[m_pos] >= u'A' ? 0x20 : 0);
            int digit = IsDigit(c) ? c - u'0' : (c >= u'a' && c <= u'f') ? c - u'a' + 10 : -1;
            if (digit < 0 || digit >= base)
                break;
            value = value * base + digit;
            if (value > 0xFFFFFFFFull)
                Fail(1031);
            ++digits;
            ++m_pos;
        }
        if (!digits)
            Fail(1031);
        // Without a trailing & four digits are an Integer's bits, &HFFFF is -1; with it the digits are a Long's,
        // and the value still takes the smallest type that holds it.
        const bool longBits = m_pos < m_text.size() && m_text[m_pos] == u'&';
        if (longBits)
            ++m_pos;
        (void)start;
        const auto number = static_cast<int32_t>(static_cast<uint32_t>(value));
        if (value <= 0xFFFF && !longBits)
            Push(ETok::Literal, {}, CVariant(static_cast<int16_t>(static_cast<uint16_t>(value))));
        else if (longBits && number >= INT16_MIN && number <= INT16_MAX)
            Push(ETok::Literal, {}, CVariant(static_cast<int16_t>(number)));
        else
            Push(ETok::Literal, {}, CVariant(number));
    }

    void LexString() {
        std::u16string text;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size() || m_text[m_pos] == u'\r' || m_text[m_pos] == u'\n')
                Fail(1033);
            if (m_text[m_pos] == u'"') {
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'"') {
                    text += u'"';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            text += m_text[m_pos++];
        }
        Push(ETok::Literal, {}, CVariant(std::move(text)));
    }

    void LexDate() {
        const size_t start = ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u'#' && m_text[m_pos] != u'\n' && m_text[m_pos] != u'\r')
            ++m_pos;
        if (m_pos >= m_text.size() || m_text[m_pos] != u'#')
            Fail(1032);
        const auto date = ParseDate(m_text.substr(start, m_pos - start), UsEnglish());
        if (!date)
            Fail(1002);
        ++m_pos;
        Push(ETok::Literal, {}, CVariant::Date(*date));
    }

    void LexOperator() {
        const char16_t c = m_text[m_pos];
        const char16_t next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : 0;
        ++m_pos;
        switch (c) {
        case u':':
            Push(ETok::Newline, u":");
            return;
        case u'(':
            Push(ETok::LParen);
            return;
        case u')':
            Push(ETok::RParen);
            return;
        case u',':
            Push(ETok::Comma);
            return;
        case u'.': {
            // A line continued by `.Member` goes on with the operand before the break.
            const bool member = (!m_spaceBefore || m_continued) && !m_tokens.empty() && EndsOperand();
            Push(member ? ETok::Dot : ETok::WithDot);
            return;
        }
        case u'=':
            // => and =< are other spellings of >= and <=.
            if (next == u'>' || next == u'<') {
                ++m_pos;
                Push(next == u'>' ? ETok::GreaterEqual : ETok::LessEqual);
                return;
            }
            Push(ETok::Equal);
            return;
        case u'<':
            if (next == u'>') {
                ++m_pos;
                Push(ETok::NotEqual);
            } else if (next == u'=') {
                ++m_pos;
                Push(ETok::LessEqual);
            } else {
                Push(ETok::Less);
            }
            return;
        case u'>':
            if (next == u'=') {
                ++m_pos;
                Push(ETok::GreaterEqual);
            } else if (next == u'<') {
                ++m_pos;
                Push(ETok::NotEqual);
            } else {
                Push(ETok::Greater);
            }
            return;
        case u'+':
            Push(ETok::Plus);
            return;
        case u'-':
            Push(ETok::Minus);
            return;
        case u'*':
            Push(ETok::Star);
            return;
        case u'/':
            Push(ETok::Slash);
            return;
        case u'\\':
            Push(ETok::Backslash);
            return;
        case u'^':
            Push(ETok::Caret);
            return;
        case u'&':
            Push(ETok::Ampersand);
            return;
        default:
            --m_pos;
            Fail(1032);
        }
    }

    std::u16string_view m_text;
    size_t m_pos = 0;
    size_t m_lineStart = 0;
    int m_line;
    int m_tokenColumn = 0;
    bool m_spaceBefore = true;
    bool m_continued = false; // only blanks since a line continuation
    std::vector<TToken> m_tokens;
};

} // namespace

std::vector<TToken> Tokenize(std::u16string_view text, int firstLine) {
    std::vector<TToken> tokens = CLexer(text, firstLine).Run();
    // Property is a keyword only where it declares, ends or leaves a property; elsewhere it is a name.
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != ETok::Property)
            continue;
        const bool after = i > 0 && (tokens[i - 1].kind == ETok::EndKw || tokens[i - 1].kind == ETok::Exit);
        const TToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        const bool before =
            next && (next->kind == ETok::Set ||
                     (next->kind == ETok::Ident && (NamesEqual(next->text, u"get") || NamesEqual(next->text, u"let"))));
        if (!after && !before)
            tokens[i].kind = ETok::Ident;
    }
    return tokens;
}
