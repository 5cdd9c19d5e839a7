#pragma once

#include "script/vbscript/Variant.h"

#include <string>
#include <string_view>
#include <vector>

// Tokens of the language. Keywords that may also name things (Step, Get, Error ...) stay identifiers
// and the parser tests their text.

enum class ETok : uint8_t {
    End,
    Newline, // a line break or a colon
    Ident,
    Literal,
    // operators and punctuation
    LParen,
    RParen,
    Comma,
    Dot,     // member access right after a name or a closing parenthesis
    WithDot, // a dot that begins a member of the With object
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    // reserved words
    And,
    Call,
    Case,
    Class,
    Const,
    Dim,
    Do,
    Each,
    Else,
    ElseIf,
    Empty,
    EndKw,
    Eqv,
    Erase,
    Exit,
    False,
    For,
    Function,
    If,
    Imp,
    In,
    Is,
    Loop,
    Me,
    Mod,
    New,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Or,
    Private,
    Property,
    Public,
    ReDim,
    Select,
    Set,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    With,
    Xor,
};

struct TToken {
    ETok kind = ETok::End;
    std::u16string text; // identifiers as written
    CVariant value;      // literals
    int line = 0;
    int column = 0;
};

/// Splits `text` into tokens; a bad character or an unclosed string throws CScriptError (1032, 1033).
std::vector<TToken> Tokenize(std::u16string_view text, int firstLine);
