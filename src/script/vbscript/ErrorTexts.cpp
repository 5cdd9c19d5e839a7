#include "script/vbscript/Engine.h"

#include <algorithm>
#include <array>

namespace {

struct TErrorText {
    int number;
    std::u16string_view text;
};

// The language's own numbers and texts; scripts test them, so they never change.
constexpr TErrorText kTexts[] = {
    {5, u"Invalid procedure call or argument"},
    {6, u"Overflow"},
    {7, u"Out of memory"},
    {9, u"Subscript out of range"},
    {10, u"This array is fixed or temporarily locked"},
    {11, u"Division by zero"},
    {13, u"Type mismatch"},
    {14, u"Out of string space"},
    {17, u"Can't perform requested operation"},
    {28, u"Out of stack space"},
    {35, u"Sub or Function not defined"},
    {48, u"Error in loading DLL"},
    {51, u"Internal error"},
    {52, u"Bad file name or number"},
    {53, u"File not found"},
    {54, u"Bad file mode"},
    {55, u"File already open"},
    {57, u"Device I/O error"},
    {58, u"File already exists"},
    {61, u"Disk full"},
    {62, u"Input past end of file"},
    {67, u"Too many files"},
    {68, u"Device unavailable"},
    {70, u"Permission denied"},
    {71, u"Disk not ready"},
    {74, u"Can't rename with different drive"},
    {75, u"Path/File access error"},
    {76, u"Path not found"},
    {91, u"Object variable not set"},
    {92, u"For loop not initialized"},
    {94, u"Invalid use of Null"},
    {322, u"Can't create necessary temporary file"},
    {424, u"Object required"},
    {429, u"ActiveX component can't create object"},
    {430, u"Class doesn't support Automation"},
    {432, u"File name or class name not found during Automation operation"},
    {438, u"Object doesn't support this property or method"},
    {440, u"Automation error"},
    {445, u"Object doesn't support this action"},
    {446, u"Object doesn't support named arguments"},
    {447, u"Object doesn't support current locale setting"},
    {448, u"Named argument not found"},
    {449, u"Argument not optional"},
    {450, u"Wrong number of arguments or invalid property assignment"},
    {451, u"Object not a collection"},
    {453, u"Specified DLL function not found"},
    {455, u"Code resource lock error"},
    {457, u"This key is already associated with an element of this collection"},
    {458, u"Variable uses an Automation type not supported in VBScript"},
    {462, u"The remote server machine does not exist or is unavailable"},
    {481, u"Invalid picture"},
    {500, u"Variable is undefined"},
    {501, u"Illegal assignment"},
    {502, u"Object not safe for scripting"},
    {503, u"Object not safe for initializing"},
    {504, u"Object not safe for creating"},
    {505, u"Invalid or unqualified reference"},
    {506, u"Class not defined"},
    {507, u"An exception occurred"},
    {1001, u"Out of memory"},
    {1002, u"Syntax error"},
    {1003, u"Expected ':'"},
    {1005, u"Expected '('"},
    {1006, u"Expected ')'"},
    {1007, u"Expected ']'"},
    {1010, u"Expected identifier"},
    {1011, u"Expected '='"},
    {1012, u"Expected 'If'"},
    {1013, u"Expected 'To'"},
    {1014, u"Expected 'End'"},
    {1015, u"Expected 'Function'"},
    {1016, u"Expected 'Sub'"},
    {1017, u"Expected 'Then'"},
    {1018, u"Expected 'Wend'"},
    {1019, u"Expected 'Loop'"},
    {1020, u"Expected 'Next'"},
    {1021, u"Expected 'Case'"},
    {1022, u"Expected 'Select'"},
    {1023, u"Expected expression"},
    {1024, u"Expected statement"},
    {1025, u"Expected end of statement"},
    {1026, u"Expected integer constant"},
    {1027, u"Expected 'While' or 'Until'"},
    {1028, u"Expected 'While', 'Until' or end of statement"},
    {1029, u"Expected 'With'"},
    {1030, u"Identifier too long"},
    {1031, u"Invalid number"},
    {1032, u"Invalid character"},
    {1033, u"Unterminated string constant"},
    {1034, u"Unterminated comment"},
    {1037, u"Invalid use of 'Me' keyword"},
    {1038, u"'loop' without 'do'"},
    {1039, u"Invalid 'exit' statement"},
    {1040, u"Invalid 'for' loop control variable"},
    {1041, u"Name redefined"},
    {1042, u"Must be first statement on the line"},
    {1043, u"Cannot assign to non-ByVal argument"},
    {1044, u"Cannot use parentheses when calling a Sub"},
    {1045, u"Expected literal constant"},
    {1046, u"Expected 'In'"},
    {1047, u"Expected 'Class'"},
    {1048, u"Must be defined inside a Class"},
    {1049, u"Expected Let or Set or Get in property declaration"},
    {1050, u"Expected 'Property'"},
    {1051, u"Number of arguments must be consistent across the declarations of a property"},
    {1052, u"Cannot have multiple default property/method in a Class"},
    {1053, u"Class initialize or terminate do not have arguments"},
    {1054, u"Property set or let must have at least one argument"},
    {1055, u"Unexpected 'Next'"},
    {1056, u"'Default' can be specified only on 'Property' or 'Function' or 'Sub'"},
    {1057, u"A 'Default' declaration must also specify 'Public'"},
    {1058, u"A 'Default' declaration can only be on Property Get"},
    {5016, u"Regular Expression object expected"},
    {5017, u"Syntax error in regular expression"},
    {5018, u"Unexpected quantifier"},
    {5019, u"Expected ']' in regular expression"},
    {5020, u"Expected ')' in regular expression"},
    {5021, u"Invalid range in character set"},
    {32811, u"Element not found"},
    {32812, u"The specified date is not available in the current locale's calendar"},
};

} // namespace

namespace {

// The result codes of the platform that the language reports as errors of its own, with the number whose
// text they take.
struct TResultNumber {
    uint32_t code;
    int number;
};
constexpr TResultNumber kResults[] = {
    {0x8007000Eu, 7},     // E_OUTOFMEMORY
    {0x80070057u, 5},     // E_INVALIDARG
    {0x80070005u, 70},    // E_ACCESSDENIED
    {0x80004001u, 445},   // E_NOTIMPL
    {0x80004002u, 430},   // E_NOINTERFACE
    {0x80020003u, 438},   // DISP_E_MEMBERNOTFOUND
    {0x80020004u, 448},   // DISP_E_PARAMNOTFOUND
    {0x80020005u, 13},    // DISP_E_TYPEMISMATCH
    {0x80020006u, 438},   // DISP_E_UNKNOWNNAME
    {0x80020007u, 446},   // DISP_E_NONAMEDARGS
    {0x80020008u, 458},   // DISP_E_BADVARTYPE
    {0x8002000Au, 6},     // DISP_E_OVERFLOW
    {0x8002000Bu, 9},     // DISP_E_BADINDEX
    {0x8002000Du, 10},    // DISP_E_ARRAYISLOCKED
    {0x8002000Eu, 450},   // DISP_E_BADPARAMCOUNT
    {0x8002000Fu, 449},   // DISP_E_PARAMNOTOPTIONAL
    {0x80020012u, 11},    // DISP_E_DIVBYZERO
    {0x8002802Bu, 32811}, // TYPE_E_ELEMENTNOTFOUND
    {0x80030002u, 53},    // STG_E_FILENOTFOUND
};

} // namespace

int ScriptErrorNumber(int32_t code) {
    const uint32_t bits = static_cast<uint32_t>(code);
    if (bits <= 0xFFFFu)
        return code;
    if (((bits >> 16) & 0x1FFFu) == 0x0Au)
        return static_cast<int>(bits & 0xFFFFu);
    for (const TResultNumber& result : kResults)
        if (result.code == bits)
            return result.number;
    return code;
}

std::u16string ScriptErrorText(int number) {
    // A result code of the platform has the text of the language's error it stands for.
    if (number < 0) {
        const uint32_t code = static_cast<uint32_t>(number);
        if ((code & 0xFFFF0000u) == 0x800A0000u)
            return ScriptErrorText(static_cast<int>(code & 0xFFFFu));
        for (const TResultNumber& result : kResults)
            if (result.code == code)
                return ScriptErrorText(result.number);
        return u"Unknown runtime error";
    }
    const auto found =
        std::find_if(std::begin(kTexts), std::end(kTexts), [&](const TErrorText& t) { return t.number == number; });
    return std::u16string(found == std::end(kTexts) ? u"Unknown runtime error" : found->text);
}
