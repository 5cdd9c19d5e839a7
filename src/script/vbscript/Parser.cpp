// The parser: one function per production, each with its grammar as its comment. It builds the tree,
// then resolves every name once, to a slot, a global, a member or a built-in.

#include "script/vbscript/Lexer.h"
#include "script/vbscript/Nodes.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Binary operators from the loosest to the tightest.
struct TOperator {
    ETok token;
    EBinary op;
    int level;
};
constexpr TOperator kOperators[] = {
    {ETok::Imp, EBinary::Imp, 1},
    {ETok::Eqv, EBinary::Eqv, 2},
    {ETok::Xor, EBinary::Xor, 3},
    {ETok::Or, EBinary::Or, 4},
    {ETok::And, EBinary::And, 5},
    // Not is level 6
    {ETok::Equal, EBinary::Equal, 7},
    {ETok::NotEqual, EBinary::NotEqual, 7},
    {ETok::Less, EBinary::Less, 7},
    {ETok::Greater, EBinary::Greater, 7},
    {ETok::LessEqual, EBinary::LessEqual, 7},
    {ETok::GreaterEqual, EBinary::GreaterEqual, 7},
    {ETok::Is, EBinary::Is, 7},
    {ETok::Ampersand, EBinary::Concat, 8},
    {ETok::Plus, EBinary::Add, 9},
    {ETok::Minus, EBinary::Subtract, 9},
    {ETok::Mod, EBinary::Mod, 10},
    {ETok::Backslash, EBinary::IntDivide, 11},
    {ETok::Star, EBinary::Multiply, 12},
    {ETok::Slash, EBinary::Divide, 12},
    // unary minus is level 13
    {ETok::Caret, EBinary::Power, 14},
};
constexpr int kNotLevel = 6;
constexpr int kNegateLevel = 13;
constexpr int kPowerLevel = 14;
constexpr int kMaxExpressionDepth = 1000;

const TOperator* BinaryOperator(ETok token) {
    for (const TOperator& op : kOperators)
        if (op.token == token)
            return &op;
    return nullptr;
}

struct TScope {
    TProc* proc = nullptr;
    TClass* cls = nullptr;
    std::unordered_map<std::u16string, int> locals;
    std::unordered_map<std::u16string, int> lates; // Late names of the procedure whose text Execute runs
    std::vector<CNameExpr*> names;
    std::unordered_set<std::u16string> assigned; // folded names that the code stores into
    bool global = false;
};

enum class EContext { Global, Class, Procedure };

class CParser {
public:
    CParser(CRuntime& rt, std::vector<TToken> tokens, const TFrame* caller)
        : m_rt(rt), m_tokens(std::move(tokens)), m_caller(caller) {}

    std::unique_ptr<TChunk> ParseProgram() {
        auto chunk = std::make_unique<TChunk>();
        m_chunk = chunk.get();
        TScope& scope = OpenScope(&chunk->code, nullptr, true);
        AdoptCaller(scope, *chunk);
        chunk->code.body = ParseBlock({}, EContext::Global);
        if (Peek().kind != ETok::End)
            Fail(1024);
        Register();
        Resolve();
        return chunk;
    }

    std::unique_ptr<TChunk> ParseExpressionText() {
        auto chunk = std::make_unique<TChunk>();
        m_chunk = chunk.get();
        TScope& scope = OpenScope(&chunk->code, nullptr, true);
        AdoptCaller(scope, *chunk);
        SkipNewlines();
        chunk->expression = ParseExpression();
        SkipNewlines();
        if (Peek().kind != ETok::End)
            Fail(1025);
        Register();
        Resolve();
        return chunk;
    }

private:
    // ---- tokens

    const TToken& Peek(size_t ahead = 0) const { return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)]; }
    const TToken& Next() {
        const TToken& token = Peek();
        if (m_pos < m_tokens.size() - 1)
            ++m_pos;
        return token;
    }
    bool Accept(ETok kind) {
        if (Peek().kind != kind)
            return false;
        Next();
        return true;
    }
    void Expect(ETok kind, int error) {
        if (!Accept(kind))
            Fail(error);
    }
    bool IsWord(std::u16string_view word, size_t ahead = 0) const {
        return Peek(ahead).kind == ETok::Ident && NamesEqual(Peek(ahead).text, word);
    }
    bool AcceptWord(std::u16string_view word) {
        if (!IsWord(word))
            return false;
        Next();
        return true;
    }
    bool AtEndOfStatement() const {
        const ETok kind = Peek().kind;
        return kind == ETok::Newline || kind == ETok::End || (m_singleLineIf && kind == ETok::Else);
    }
    void SkipNewlines() {
        while (Peek().kind == ETok::Newline)
            Next();
    }
    void ExpectEndOfStatement() {
        if (!AtEndOfStatement())
            Fail(1025);
    }
    std::u16string ExpectName() {
        if (Peek().kind != ETok::Ident)
            Fail(1010);
        return Next().text;
    }

    [[noreturn]] void Fail(int number) const {
        CScriptError error(number);
        error.line = Peek().line;
        error.column = Peek().column;
        throw error;
    }

    template <typename T>
    T* At(T* node, const TToken& token) {
        node->line = token.line;
        node->column = token.column;
        return node;
    }

    // ---- scopes

    TScope& OpenScope(TProc* proc, TClass* cls, bool global) {
        auto& scope = m_scopes.emplace_back(std::make_unique<TScope>());
        scope->proc = proc;
        scope->cls = cls;
        scope->global = global;
        m_scope = scope.get();
        return *scope;
    }

    // Execute and Eval inside a procedure see its locals and its object.
    void AdoptCaller(TScope& scope, TChunk& chunk) {
        if (!m_caller || !m_caller->proc)
            return;
        const TProc& proc = *m_caller->proc;
        for (int i = 0; i < static_cast<int>(proc.slotNames.size()); ++i) {
            if (proc.slotNames[i].empty())
                continue;
            const bool late = std::find(proc.lateSlots.begin(), proc.lateSlots.end(), i) != proc.lateSlots.end();
            (late ? scope.lates : scope.locals).emplace(FoldName(proc.slotNames[i]), i);
            if (!late)
                m_callerLocals.insert(FoldName(proc.slotNames[i]));
        }
        chunk.callerSlots = proc.slotCount;
        chunk.code.slotCount = proc.slotCount;
        chunk.code.slotNames = proc.slotNames;
        chunk.code.lateSlots = proc.lateSlots;
        if (m_caller->me)
            scope.cls = m_caller->me->Class().get();
        // Locals that earlier text run by Execute declared in the same call.
        if (m_caller->owner && m_caller->owner->dynamic)
            for (const auto& [name, value] : m_caller->owner->dynamic->variables)
                if (!scope.locals.count(FoldName(name)))
                    DeclareDynamic(name);
    }

    // Whether the text is run by Execute inside a procedure, so that what its own code declares is a local
    // of that procedure's call.
    bool DeclaresDynamic() const {
        return m_caller && m_caller->owner && m_scope->global && m_scope->proc == &m_chunk->code;
    }

    int DeclareDynamic(const std::u16string& name) {
        const int slot = NewSlot(name);
        m_scope->locals.emplace(FoldName(name), slot);
        m_scope->lates.erase(FoldName(name));
        m_chunk->code.dynamicSlots.emplace_back(slot, name);
        return slot;
    }

    int NewSlot(std::u16string name = {}) {
        TProc& proc = *m_scope->proc;
        proc.slotNames.resize(proc.slotCount);
        proc.slotNames.push_back(std::move(name));
        return proc.slotCount++;
    }

    bool InProcedure() const { return !m_scope->global; }

    void DeclareVariable(const std::u16string& name) {
        const std::u16string key = FoldName(name);
        if (InProcedure()) {
            if (m_scope->locals.count(key))
                Fail(1041);
            m_scope->locals.emplace(key, NewSlot(name));
            return;
        }
        // A Dim run by Execute of a name that the procedure declares keeps that variable; one that text run by
        // Execute declared before is declared twice.
        if (DeclaresDynamic()) {
            if (m_callerLocals.count(key))
                return;
            if (m_scope->locals.count(key))
                Fail(1041);
            DeclareDynamic(name);
            return;
        }
        if (m_declaredGlobals.count(key) && m_newProcs.count(key))
            Fail(1041);
        m_declaredGlobals.emplace(key, name);
    }

    // ---- blocks and statements

    struct TNestingGuard {
        explicit TNestingGuard(CParser& parser) : m_parser(parser) {
            if (++m_parser.m_nesting > m_parser.m_rt.limits.maxNesting)
                m_parser.Fail(28);
        }
        ~TNestingGuard() { --m_parser.m_nesting; }
        CParser& m_parser;
    };

    // block := { statement newline } up to one of `ends`
    TBlock ParseBlock(std::initializer_list<ETok> ends, EContext context) {
        TNestingGuard guard(*this);
        TBlock block;
        for (;;) {
            SkipNewlines();
            const ETok kind = Peek().kind;
            if (kind == ETok::End)
                break;
            if (std::find(ends.begin(), ends.end(), kind) != ends.end())
                break;
            if (PStmt statement = ParseStatement(context))
                block.statements.push_back(std::move(statement));
            // The End of a block may follow the last statement on its line: `x = 1 End Sub`.
            if (!AtEndOfStatement() &&
                !(Peek().kind == ETok::EndKw && std::find(ends.begin(), ends.end(), ETok::EndKw) != ends.end()))
                Fail(1025);
        }
        return block;
    }

    PStmt ParseStatement(EContext context) {
        const TToken& token = Peek();
        PStmt statement;
        switch (token.kind) {
        case ETok::Dim:
            Next();
            statement = ParseDim(token);
            if (!statement)
                return nullptr;
            break;
        case ETok::Public:
        case ETok::Private:
            if (InProcedure())
                Fail(1024);
            Next();
            if (AcceptWord(u"default"))
                Fail(1057);
            if (Peek().kind == ETok::Sub || Peek().kind == ETok::Function || Peek().kind == ETok::Property) {
                ParseProcedure(nullptr, token.kind == ETok::Public, false);
                return nullptr;
            }
            if (Peek().kind == ETok::Const) {
                Next();
                ParseConst();
                return nullptr;
            }
            statement = ParseDim(token);
            if (!statement)
                return nullptr;
            break;
        case ETok::Const:
            Next();
            ParseConst();
            return nullptr;
        case ETok::Sub:
        case ETok::Function:
            // Procedures and classes inside the blocks of global code are declared as if they stood outside.
            if (InProcedure() || context == EContext::Class)
                Fail(1024);
            ParseProcedure(nullptr, true, false);
            return nullptr;
        case ETok::Property:
            Fail(1048);
        case ETok::Class:
            if (InProcedure())
                Fail(1024);
            ParseClass();
            return nullptr;
        case ETok::Option:
            Next();
            if (!AcceptWord(u"explicit"))
                Fail(1002);
            m_optionExplicit = true;
            return nullptr;
        case ETok::If:
            statement.reset(ParseIf(context));
            break;
        case ETok::Select:
            statement.reset(ParseSelect(context));
            break;
        case ETok::For:
            statement = ParseFor(context);
            break;
        case ETok::Do:
            statement.reset(ParseDo(context));
            break;
        case ETok::While:
            statement.reset(ParseWhile(context));
            break;
        case ETok::Exit:
            statement.reset(ParseExit());
            break;
        case ETok::ReDim:
            statement.reset(ParseReDim());
            break;
        case ETok::Erase:
            statement.reset(ParseErase());
            break;
        case ETok::On:
            statement.reset(ParseOnError());
            break;
        case ETok::With:
            statement.reset(ParseWith(context));
            break;
        case ETok::Set:
            Next();
            statement.reset(ParseAssignment(true));
            break;
        case ETok::Call:
            statement.reset(ParseCallKeyword());
            break;
        case ETok::Ident:
            // Stop breaks into a debugger where there is one; here there is none.
            if (IsWord(u"stop") && (Peek(1).kind == ETok::Newline || Peek(1).kind == ETok::End)) {
                Next();
                return nullptr;
            }
            if (IsWord(u"let") && Peek(1).kind == ETok::Ident) {
                Next();
                statement.reset(ParseAssignment(false));
                break;
            }
            [[fallthrough]];
        case ETok::WithDot:
        case ETok::Me:
            statement.reset(ParseAssignmentOrCall());
            break;
        default:
            Fail(1024);
        }
        statement->line = token.line;
        statement->column = token.column;
        return statement;
    }

    // dim := Dim name [ '(' [bounds] ')' ] { ',' ... }
    // Gives the statement that makes the arrays among the names when it runs, or null when there are none.
    PStmt ParseDim(const TToken& at) {
        std::unique_ptr<CDimArrays> arrays(At(new CDimArrays, at));
        do {
            const TToken& nameToken = Peek();
            const std::u16string name = ExpectName();
            bool hasParens = false;
            std::vector<int32_t> bounds;
            bool hasBounds = false;
            if (Accept(ETok::LParen)) {
                hasParens = true;
                if (!Accept(ETok::RParen)) {
                    hasBounds = true;
                    do {
                        bounds.push_back(ParseIntegerConstant());
                    } while (Accept(ETok::Comma));
                    Expect(ETok::RParen, 1006);
                }
            }
            if (m_classFields) {
                m_classFields->push_back({name, hasBounds, std::move(bounds)});
                continue;
            }
            DeclareVariable(name);
            if (hasParens)
                arrays->items.push_back({NameNode(nameToken, {}, false), std::move(bounds)});
        } while (Accept(ETok::Comma));
        if (arrays->items.empty())
            return nullptr;
        return arrays;
    }

    int32_t ParseIntegerConstant() {
        bool negative = Accept(ETok::Minus);
        const TToken& token = Peek();
        if (token.kind != ETok::Literal || !token.value.IsNumeric() || token.value.IsString())
            Fail(1026);
        Next();
        const double value = token.value.ToDouble();
        if (!(value >= INT32_MIN && value <= INT32_MAX) || value != static_cast<int32_t>(value))
            Fail(1026);
        return static_cast<int32_t>(negative ? -value : value);
    }

    // const := Const name '=' literal { ',' name '=' literal }
    void ParseConst() {
        do {
            const std::u16string name = ExpectName();
            Expect(ETok::Equal, 1011);
            CVariant value = ParseConstantValue();
            if (m_classFields)
                Fail(1048);
            const std::u16string key = FoldName(name);
            if (m_classConstants) {
                if (m_classConstants->Find(key) >= 0 || !m_classConstants->constants.emplace(key, value).second)
                    Fail(1041);
            } else if (InProcedure()) {
                if (m_scope->locals.count(key))
                    Fail(1041);
                const int slot = NewSlot(name);
                m_scope->locals.emplace(key, slot);
                m_scope->proc->prologue.push_back({TInit::Const, {ERef::Local, slot}, {}, std::move(value)});
            } else {
                if (m_newProcs.count(key))
                    Fail(1041);
                m_consts.emplace_back(name, std::move(value));
            }
        } while (Accept(ETok::Comma));
    }

    CVariant ParseConstantValue() {
        bool negative = false;
        while (Peek().kind == ETok::Minus || Peek().kind == ETok::Plus)
            negative ^= Next().kind == ETok::Minus;
        PExpr value = ParsePrimary();
        auto* literal = dynamic_cast<CLiteral*>(value.get());
        if (!literal)
            Fail(1045);
        return negative ? Negate(literal->Value()) : literal->Value();
    }

    // procedure := [Public|Private] [Default] (Sub|Function|Property (Get|Let|Set)) name ['(' params ')']
    //              block End (Sub|Function|Property)
    void ParseProcedure(TClass* cls, bool isPublic, bool isDefault) {
        const TToken& start = Next();
        auto proc = std::make_shared<TProc>();
        proc->line = start.line;
        proc->owner = cls;
        proc->isPublic = isPublic;
        proc->isDefault = isDefault;
        ETok endWord = start.kind;
        if (start.kind == ETok::Sub) {
            proc->kind = EProcKind::Sub;
        } else if (start.kind == ETok::Function) {
            proc->kind = EProcKind::Function;
        } else {
            if (!cls)
                Fail(1048);
            if (AcceptWord(u"get"))
                proc->kind = EProcKind::PropertyGet;
            else if (AcceptWord(u"let"))
                proc->kind = EProcKind::PropertyLet;
            else if (Accept(ETok::Set))
                proc->kind = EProcKind::PropertySet;
            else
                Fail(1049);
        }
        if (isDefault && proc->kind != EProcKind::Function && proc->kind != EProcKind::PropertyGet &&
            proc->kind != EProcKind::Sub)
            Fail(1058);
        proc->name = ExpectName();
        TScope* outer = m_scope;
        TScope& scope = OpenScope(proc.get(), cls, false);
        proc->slotNames.push_back(
            proc->kind == EProcKind::Function || proc->kind == EProcKind::PropertyGet ? proc->name : std::u16string());
        if (!proc->slotNames[0].empty())
            scope.locals.emplace(FoldName(proc->name), 0);
        if (Accept(ETok::LParen) && !Accept(ETok::RParen)) {
            do {
                TParam param;
                if (AcceptWord(u"byval"))
                    param.byVal = true;
                else
                    AcceptWord(u"byref");
                param.name = ExpectName();
                if (Accept(ETok::LParen))
                    Expect(ETok::RParen, 1006);
                const std::u16string key = FoldName(param.name);
                if (scope.locals.count(key))
                    Fail(1041);
                scope.locals.emplace(key, NewSlot(param.name));
                proc->params.push_back(std::move(param));
            } while (Accept(ETok::Comma));
            Expect(ETok::RParen, 1006);
        }
        if ((proc->kind == EProcKind::PropertyLet || proc->kind == EProcKind::PropertySet) && proc->params.empty())
            Fail(1054);
        const std::vector<int> savedWith = std::move(m_withSlots);
        m_withSlots.clear();
        const int savedLoops = m_loops, savedForLoops = m_forLoops;
        const bool savedSingleLineIf = m_singleLineIf;
        m_loops = m_forLoops = 0;
        m_singleLineIf = false;
        m_procKind = proc->kind;
        proc->body = ParseBlock({ETok::EndKw}, EContext::Procedure);
        Expect(ETok::EndKw, endWord == ETok::Sub ? 1016 : endWord == ETok::Function ? 1015 : 1050);
        if (!Accept(endWord))
            Fail(endWord == ETok::Sub ? 1016 : endWord == ETok::Function ? 1015 : 1050);
        m_withSlots = savedWith;
        m_loops = savedLoops;
        m_forLoops = savedForLoops;
        m_singleLineIf = savedSingleLineIf;
        m_procKind.reset();
        m_scope = outer;
        proc->optionExplicit = m_optionExplicit;
        if (cls) {
            AddClassProcedure(*cls, proc);
            return;
        }
        // A procedure defined again replaces the one before: the last definition counts. The one replaced
        // stays until its names are resolved with the rest.
        const std::u16string key = FoldName(proc->name);
        if (m_declaredGlobals.count(key) ||
            std::any_of(m_consts.begin(), m_consts.end(), [&](const auto& c) { return FoldName(c.first) == key; }))
            Fail(1041);
        PProc& place = m_newProcs[key];
        if (place)
            m_replacedProcs.push_back(std::move(place));
        place = proc;
    }

    void AddClassProcedure(TClass& cls, const PProc& proc) {
        const std::u16string key = FoldName(proc->name);
        if (proc->kind == EProcKind::Sub && NamesEqual(proc->name, u"Class_Initialize")) {
            if (!proc->params.empty())
                Fail(1053);
            cls.initialize = proc;
        } else if (proc->kind == EProcKind::Sub && NamesEqual(proc->name, u"Class_Terminate")) {
            if (!proc->params.empty())
                Fail(1053);
            cls.terminate = proc;
        }
        if (cls.constants.count(key))
            Fail(1041);
        int index = cls.Find(key);
        if (index < 0) {
            index = static_cast<int>(cls.members.size());
            TMember& member = cls.members.emplace_back();
            member.name = proc->name;
            member.kind =
                proc->kind == EProcKind::Sub || proc->kind == EProcKind::Function ? TMember::Method : TMember::Property;
            member.isPublic = proc->isPublic;
            cls.index.emplace(key, index);
        }
        TMember& member = cls.members[index];
        const bool isProperty = proc->kind != EProcKind::Sub && proc->kind != EProcKind::Function;
        if ((member.kind == TMember::Property) != isProperty || member.kind == TMember::Field)
            Fail(1041);
        PProc* place = proc->kind == EProcKind::PropertyGet   ? &member.get
                       : proc->kind == EProcKind::PropertyLet ? &member.let
                       : proc->kind == EProcKind::PropertySet ? &member.set
                                                              : &member.method;
        if (*place)
            Fail(1041);
        *place = proc;
        if (proc->isPublic)
            member.isPublic = true;
        if (proc->isDefault) {
            if (cls.defaultMember >= 0 && cls.defaultMember != index)
                Fail(1052);
            cls.defaultMember = index;
        }
    }

    struct TFieldDecl {
        std::u16string name;
        bool hasBounds;
        std::vector<int32_t> bounds;
    };

    // class := Class name { member } End Class
    void ParseClass() {
        Next();
        auto cls = std::make_shared<TClass>();
        cls->name = ExpectName();
        const std::u16string key = FoldName(cls->name);
        if (m_newClasses.count(key))
            Fail(1041);
        for (;;) {
            SkipNewlines();
            const TToken& token = Peek();
            if (token.kind == ETok::EndKw)
                break;
            bool isPublic = true, isDefault = false, hadAccess = false;
            if (token.kind == ETok::Public || token.kind == ETok::Private) {
                Next();
                isPublic = token.kind == ETok::Public;
                hadAccess = true;
                if (AcceptWord(u"default")) {
                    if (!isPublic)
                        Fail(1057);
                    isDefault = true;
                }
            }
            const ETok kind = Peek().kind;
            if (kind == ETok::Sub || kind == ETok::Function || kind == ETok::Property) {
                ParseProcedure(cls.get(), isPublic, isDefault);
            } else if (isDefault) {
                Fail(1056);
            } else if (kind == ETok::Dim || (hadAccess && kind == ETok::Ident)) {
                Accept(ETok::Dim);
                std::vector<TFieldDecl> fields;
                m_classFields = &fields;
                ParseDim(token);
                m_classFields = nullptr;
                for (TFieldDecl& field : fields)
                    AddField(*cls, field, isPublic);
            } else if (kind == ETok::Const) {
                Next();
                m_classConstants = cls.get();
                ParseConst();
                m_classConstants = nullptr;
            } else {
                Fail(1024);
            }
            // End Class may follow the last member on its line: `Public x End Class`.
            if (!AtEndOfStatement() && Peek().kind != ETok::EndKw)
                Fail(1025);
        }
        Expect(ETok::EndKw, 1014);
        Expect(ETok::Class, 1047);
        m_newClasses.emplace(key, cls);
    }

    void AddField(TClass& cls, TFieldDecl& field, bool isPublic) {
        const std::u16string key = FoldName(field.name);
        if (cls.Find(key) >= 0 || cls.constants.count(key))
            Fail(1041);
        TMember& member = cls.members.emplace_back();
        member.kind = TMember::Field;
        member.name = field.name;
        member.isPublic = isPublic;
        member.field = cls.fieldCount++;
        cls.index.emplace(key, static_cast<int>(cls.members.size()) - 1);
        if (field.hasBounds)
            cls.fieldInits.push_back({TInit::Array, {ERef::Field, member.field}, std::move(field.bounds), {}});
    }

    // if := If expr Then newline block { ElseIf expr Then block } [ Else block ] End If
    //     | If expr Then statements [ Else statements ]
    CIf* ParseIf(EContext context) {
        Next();
        auto* node = new CIf;
        std::unique_ptr<CIf> owner(node);
        node->conditions.push_back(ParseExpression());
        Expect(ETok::Then, 1017);
        // `If c Then : x = 1` is the one-line form, unless lines of its block and its End If follow; a colon alone
        // after Then begins a block.
        if (Peek().kind != ETok::Newline ||
            (!Peek().text.empty() && !OnlyColonsToLineEnd(m_pos) && !ColonIfHasBlock(m_pos))) {
            ParseSingleLineIf(*node, context);
            return owner.release();
        }
        node->blocks.push_back(ParseBlock({ETok::ElseIf, ETok::Else, ETok::EndKw}, context));
        while (Accept(ETok::ElseIf)) {
            node->conditions.push_back(ParseExpression());
            Expect(ETok::Then, 1017);
            node->blocks.push_back(ParseBlock({ETok::ElseIf, ETok::Else, ETok::EndKw}, context));
        }
        if (Accept(ETok::Else))
            node->blocks.push_back(ParseBlock({ETok::EndKw}, context));
        Expect(ETok::EndKw, 1014);
        Expect(ETok::If, 1012);
        return owner.release();
    }

    const TToken& TokenAt(size_t at) const { return m_tokens[std::min(at, m_tokens.size() - 1)]; }
    static bool EndsLine(const TToken& token) {
        return (token.kind == ETok::Newline && token.text.empty()) || token.kind == ETok::End;
    }
    size_t NextLine(size_t at) const {
        while (!EndsLine(TokenAt(at)))
            ++at;
        return at + 1;
    }

    // After `If c Then :`: whether nothing but colons stands after Then on its line, so that the colon begins a
    // block If.
    bool OnlyColonsToLineEnd(size_t at) const {
        while (TokenAt(at).kind == ETok::Newline && !TokenAt(at).text.empty())
            ++at;
        return EndsLine(TokenAt(at));
    }

    // After `If c Then : x = 1` (at the colon): whether the colon begins a block after all. Such a line is a
    // one-line If unless an End If is left over for it: the End Ifs are matched with the block Ifs, and one that
    // finds none is taken by the nearest such line before it that is not yet closed.
    bool ColonIfHasBlock(size_t colon) {
        if (!m_colonBlocks) {
            m_colonBlocks.emplace();
            FindColonBlocks(*m_colonBlocks);
        }
        return m_colonBlocks->count(colon) > 0;
    }

    void FindColonBlocks(std::unordered_set<size_t>& blocks) const {
        enum class EMark { Block, Colon, End };
        struct TMark {
            EMark kind;
            size_t at;
            int open; // block Ifs open before it, its own left out, the lines with a colon counted as one-line Ifs
        };
        std::vector<TMark> marks;
        int open = 0;
        for (size_t at = 0; at < m_tokens.size() && TokenAt(at).kind != ETok::End;) {
            const TToken& token = TokenAt(at);
            if (token.kind == ETok::Newline) {
                ++at;
            } else if (token.kind == ETok::EndKw && TokenAt(at + 1).kind == ETok::If) {
                marks.push_back({EMark::End, at, open});
                open = std::max(open - 1, 0);
                at += 2;
            } else if (token.kind == ETok::If) {
                size_t then = at;
                while (TokenAt(then).kind != ETok::Then && !EndsLine(TokenAt(then)))
                    ++then;
                const size_t after = then + 1;
                if (TokenAt(then).kind == ETok::Then && (EndsLine(TokenAt(after)) || OnlyColonsToLineEnd(after))) {
                    marks.push_back({EMark::Block, at, open});
                    ++open;
                    at = after;
                    continue;
                }
                if (TokenAt(then).kind == ETok::Then && TokenAt(after).kind == ETok::Newline && !ClosesOnItsLine(after))
                    marks.push_back({EMark::Colon, after, open});
                at = NextLine(at);
            } else {
                while (TokenAt(at).kind != ETok::Newline && TokenAt(at).kind != ETok::End)
                    ++at;
            }
        }
        // From the end: End Ifs not yet matched, which a line with a colon takes when the block Ifs open before it
        // cannot.
        int pending = 0;
        for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
            if (mark->kind == EMark::End) {
                ++pending;
            } else if (mark->kind == EMark::Block) {
                pending = std::max(pending - 1, 0);
            } else if (pending > mark->open) {
                blocks.insert(mark->at);
                --pending;
            }
        }
    }

    // Whether an End If stands on the rest of the line, closing a one-line If.
    bool ClosesOnItsLine(size_t at) const {
        for (; !EndsLine(TokenAt(at)); ++at)
            if (TokenAt(at).kind == ETok::EndKw && TokenAt(at + 1).kind == ETok::If)
                return true;
        return false;
    }

    void ParseSingleLineIf(CIf& node, EContext context) {
        const bool outer = m_singleLineIf;
        m_singleLineIf = true;
        node.blocks.push_back(ParseLineStatements(context));
        if (Accept(ETok::Else))
            node.blocks.push_back(ParseLineStatements(context));
        m_singleLineIf = outer;
        if (Accept(ETok::EndKw) && !Accept(ETok::If))
            Fail(1012);
    }

    // Statements up to the end of the line, or an Else of a single-line If.
    TBlock ParseLineStatements(EContext context) {
        TNestingGuard guard(*this);
        TBlock block;
        for (;;) {
            const ETok kind = Peek().kind;
            if (kind == ETok::Else || kind == ETok::End || (kind == ETok::Newline && Peek().text.empty()))
                break;
            if (kind == ETok::Newline) {
                Next();
                continue;
            }
            if (kind == ETok::EndKw && Peek(1).kind == ETok::If)
                break;
            if (PStmt statement = ParseStatement(context))
                block.statements.push_back(std::move(statement));
            if (!AtEndOfStatement() && Peek().kind != ETok::EndKw)
                Fail(1025);
        }
        return block;
    }

    // select := Select Case expr newline { Case expr { ',' expr } block } [ Case Else block ] End Select
    CSelect* ParseSelect(EContext context) {
        Next();
        Expect(ETok::Case, 1021);
        std::unique_ptr<CSelect> node(new CSelect);
        node->subject = ParseExpression();
        SkipNewlines();
        while (Accept(ETok::Case)) {
            if (Accept(ETok::Else)) {
                node->otherwise = ParseBlock({ETok::EndKw, ETok::Case}, context);
                continue;
            }
            std::vector<PExpr> values;
            do {
                values.push_back(ParseExpression());
            } while (Accept(ETok::Comma));
            node->cases.push_back(std::move(values));
            node->blocks.push_back(ParseBlock({ETok::EndKw, ETok::Case}, context));
        }
        Expect(ETok::EndKw, 1014);
        Expect(ETok::Select, 1022);
        return node.release();
    }

    // for := For name '=' expr To expr [ Step expr ] block Next
    //      | For Each name In expr block Next
    PStmt ParseFor(EContext context) {
        Next();
        if (Accept(ETok::Each)) {
            std::unique_ptr<CForEach> node(new CForEach);
            node->element = ParseLoopVariable();
            Expect(ETok::In, 1046);
            node->collection = ParseExpression();
            node->body = ParseLoopBody(context);
            return node;
        }
        std::unique_ptr<CFor> node(new CFor);
        node->counter = ParseLoopVariable();
        Expect(ETok::Equal, 1011);
        node->from = ParseExpression();
        Expect(ETok::To, 1013);
        node->to = ParseExpression();
        if (AcceptWord(u"step"))
            node->step = ParseExpression();
        node->body = ParseLoopBody(context);
        return node;
    }

    PExpr ParseLoopVariable() {
        const TToken& token = Peek();
        if (token.kind != ETok::Ident)
            Fail(1010);
        PExpr node = NameNode(Next(), {}, false);
        NoteAssigned(*node);
        return node;
    }

    TBlock ParseLoopBody(EContext context) {
        ++m_forLoops;
        TBlock body = ParseBlock({ETok::Next}, context);
        --m_forLoops;
        Expect(ETok::Next, 1020);
        if (Peek().kind == ETok::Ident && !AtEndOfStatement())
            Next();
        return body;
    }

    // do := Do [ (While|Until) expr ] block Loop [ (While|Until) expr ]
    CDo* ParseDo(EContext context) {
        Next();
        std::unique_ptr<CDo> node(new CDo);
        if (Peek().kind == ETok::While || Peek().kind == ETok::Until) {
            node->until = Next().kind == ETok::Until;
            node->condition = ParseExpression();
        }
        ++m_loops;
        node->body = ParseBlock({ETok::Loop}, context);
        --m_loops;
        Expect(ETok::Loop, 1019);
        if (Peek().kind == ETok::While || Peek().kind == ETok::Until) {
            if (node->condition)
                Fail(1025);
            node->until = Next().kind == ETok::Until;
            node->condition = ParseExpression();
            node->testAtEnd = true;
        }
        return node.release();
    }

    // while := While expr block Wend
    CDo* ParseWhile(EContext context) {
        Next();
        std::unique_ptr<CDo> node(new CDo);
        node->condition = ParseExpression();
        const int loops = m_loops;
        m_loops = 0; // Exit Do does not leave a While
        node->body = ParseBlock({ETok::Wend}, context);
        m_loops = loops;
        Expect(ETok::Wend, 1018);
        return node.release();
    }

    // exit := Exit (Do|For|Sub|Function|Property)
    CExit* ParseExit() {
        Next();
        const ETok kind = Next().kind;
        switch (kind) {
        case ETok::Do:
            if (!m_loops)
                Fail(1039);
            return new CExit(EFlow::ExitDo);
        case ETok::For:
            if (!m_forLoops)
                Fail(1039);
            return new CExit(EFlow::ExitFor);
        case ETok::Sub:
            if (m_procKind != EProcKind::Sub)
                Fail(1039);
            return new CExit(EFlow::ExitProc);
        case ETok::Function:
            if (m_procKind != EProcKind::Function)
                Fail(1039);
            return new CExit(EFlow::ExitProc);
        case ETok::Property:
            if (!m_procKind || *m_procKind == EProcKind::Sub || *m_procKind == EProcKind::Function)
                Fail(1039);
            return new CExit(EFlow::ExitProc);
        default:
            Fail(1039);
        }
    }

    // redim := ReDim [Preserve] name '(' expr { ',' expr } ')' { ',' ... }
    CReDim* ParseReDim() {
        Next();
        std::unique_ptr<CReDim> node(new CReDim);
        node->preserve = AcceptWord(u"preserve");
        do {
            const TToken& name = Peek();
            if (name.kind != ETok::Ident)
                Fail(1010);
            Next();
            CReDim::TItem item;
            if (InProcedure() && !m_scope->locals.count(FoldName(name.text)) && !ClassHasField(name.text) && !m_caller)
                m_implicitLocals.push_back(name.text);
            // A name that the procedure uses without declaring it is the variable it is bound to in the call.
            if (DeclaresDynamic()) {
                if (!m_scope->locals.count(FoldName(name.text)) && !m_scope->lates.count(FoldName(name.text)))
                    DeclareDynamic(name.text);
            } else if (!InProcedure() && !m_declaredGlobals.count(FoldName(name.text))) {
                m_declaredGlobals.emplace(FoldName(name.text), name.text);
            }
            item.target = NameNode(name, {}, false);
            Expect(ETok::LParen, 1005);
            do {
                item.bounds.push_back(ParseExpression());
            } while (Accept(ETok::Comma));
            Expect(ETok::RParen, 1006);
            node->items.push_back(std::move(item));
            DeclareImplicitLocals();
        } while (Accept(ETok::Comma));
        return node.release();
    }

    bool ClassHasField(const std::u16string& name) const {
        return m_scope->cls && m_scope->cls->Find(FoldName(name)) >= 0;
    }

    // ReDim of an unknown name inside a procedure declares a local, unless the name turns out to be a
    // variable of the script, which it then resizes (see Resolve).
    void DeclareImplicitLocals() {
        for (const auto& name : m_implicitLocals) {
            const std::u16string key = FoldName(name);
            if (!m_scope->locals.count(key)) {
                m_scope->locals.emplace(key, NewSlot(name));
                m_redimLocals.emplace_back(m_scope, key);
            }
        }
        m_implicitLocals.clear();
    }

    // erase := Erase name { ',' name }
    CErase* ParseErase() {
        Next();
        std::unique_ptr<CErase> node(new CErase);
        do {
            if (Peek().kind != ETok::Ident)
                Fail(1010);
            node->targets.push_back(NameNode(Next(), {}, false));
        } while (Accept(ETok::Comma));
        return node.release();
    }

    // onerror := On Error (Resume Next | GoTo 0)
    COnError* ParseOnError() {
        Next();
        if (!AcceptWord(u"error"))
            Fail(1002);
        if (AcceptWord(u"resume")) {
            Expect(ETok::Next, 1002);
            return new COnError(true);
        }
        if (AcceptWord(u"goto")) {
            const TToken& zero = Peek();
            if (zero.kind != ETok::Literal || !zero.value.IsNumeric() || zero.value.IsString() ||
                zero.value.ToDouble() != 0)
                Fail(1002);
            Next();
            return new COnError(false);
        }
        Fail(1002);
    }

    // with := With expr block End With
    CWith* ParseWith(EContext context) {
        Next();
        std::unique_ptr<CWith> node(new CWith);
        node->object = ParseExpression();
        node->slot = NewSlot();
        m_withSlots.push_back(node->slot);
        node->body = ParseBlock({ETok::EndKw}, context);
        m_withSlots.pop_back();
        Expect(ETok::EndKw, 1014);
        Expect(ETok::With, 1029);
        return node.release();
    }

    // call := Call target [ '(' args ')' ]
    CPerform* ParseCallKeyword() {
        Next();
        // `Call (x)(y)` evaluates what it names and drops the value.
        PExpr target = ParsePostfix();
        if (!dynamic_cast<CNameExpr*>(target.get()) && !dynamic_cast<CMemberExpr*>(target.get()) &&
            !dynamic_cast<CIndexExpr*>(target.get()) && !dynamic_cast<CParen*>(target.get()))
            Fail(1002);
        return new CPerform(std::move(target));
    }

    // assignment := [Set] target '=' expr
    CStmt* ParseAssignment(bool isSet) {
        PExpr target = ParsePostfix();
        Expect(ETok::Equal, 1011);
        PExpr value = ParseAssignedValue();
        return MakeAssignment(std::move(target), std::move(value), isSet);
    }

    // The value after `=`; where the text ends instead, `x =` is a syntax error.
    PExpr ParseAssignedValue() {
        if (Peek().kind == ETok::End || (Peek().kind == ETok::Newline && Peek(1).kind == ETok::End))
            Fail(1002);
        return ParseExpression();
    }

    void NoteAssigned(const CExpr& target) {
        if (const auto* name = dynamic_cast<const CNameExpr*>(&target); name && name->args.empty())
            m_scope->assigned.insert(FoldName(name->name));
    }

    CStmt* MakeAssignment(PExpr target, PExpr value, bool isSet) {
        NoteAssigned(*target);
        if (!dynamic_cast<CNameExpr*>(target.get()) && !dynamic_cast<CMemberExpr*>(target.get()) &&
            !dynamic_cast<CIndexExpr*>(target.get()))
            Fail(1002);
        if (isSet)
            return new CAssign(std::move(target), std::move(value), isSet);
        auto* name = dynamic_cast<CNameExpr*>(target.get());
        if (name && (name->args.empty() ? !name->hasParens : SimpleIndex(*name)))
            if (std::vector<PExpr> pieces = AppendedPieces(*value, *name); !pieces.empty())
                return new CAppend(std::move(target), std::move(pieces));
        if (auto* member = dynamic_cast<CMemberExpr*>(target.get()); member && IsPlainMember(*member))
            if (std::vector<PExpr> pieces = AppendedPieces(*value, *member); !pieces.empty())
                return new CAppend(std::move(target), std::move(pieces));
        const auto* sum = dynamic_cast<const CBinary*>(value.get());
        const bool addsToItself = sum && sum->Op() == EBinary::Add && name && IsPlainName(*name) &&
                                  IsPlainName(sum->Left()) &&
                                  NamesEqual(static_cast<const CNameExpr&>(sum->Left()).name, name->name);
        auto assignment = std::make_unique<CAssign>(std::move(target), std::move(value), isSet);
        if (addsToItself)
            return new CAddAssign(std::move(assignment));
        return assignment.release();
    }

    static bool IsPlainName(const CExpr& expr) {
        const auto* name = dynamic_cast<const CNameExpr*>(&expr);
        return name && name->args.empty() && !name->hasParens;
    }

    // `o.v` of a plain variable or of Me, which reading again gives again.
    static bool IsPlainMember(const CMemberExpr& member) {
        return member.args.empty() && !member.hasParens &&
               (IsPlainName(*member.object) || dynamic_cast<const CMe*>(member.object.get()));
    }

    // The concatenations of `value` from the left, and the leftmost operand.
    static std::vector<CBinary*> ConcatChain(CExpr& value, CExpr*& left) {
        std::vector<CBinary*> chain;
        left = &value;
        while (auto* concat = dynamic_cast<CBinary*>(left)) {
            if (concat->Op() != EBinary::Concat)
                break;
            chain.push_back(concat);
            left = &concat->Left();
        }
        return chain;
    }

    static std::vector<PExpr> TakePieces(const std::vector<CBinary*>& chain) {
        std::vector<PExpr> pieces;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            pieces.push_back((*it)->TakeRight());
        return pieces;
    }

    // `o.v = o.v & a & b ...` as the pieces appended to o.v, or nothing when the value is not of that form.
    std::vector<PExpr> AppendedPieces(CExpr& value, const CMemberExpr& member) {
        CExpr* left = nullptr;
        const std::vector<CBinary*> chain = ConcatChain(value, left);
        auto* first = dynamic_cast<CMemberExpr*>(left);
        if (chain.empty() || !first || !IsPlainMember(*first) || !NamesEqual(first->name, member.name))
            return {};
        const auto* object = dynamic_cast<CNameExpr*>(first->object.get());
        const auto* targetObject = dynamic_cast<const CNameExpr*>(member.object.get());
        if (!object != !targetObject || (object && !NamesEqual(object->name, targetObject->name)))
            return {};
        // The left operand goes with the concatenation, so it must not be resolved later.
        std::erase(m_scope->names, object);
        return TakePieces(chain);
    }

    // `s = s & a & b ...` as the pieces appended to s, or nothing when the value is not of that form.
    std::vector<PExpr> AppendedPieces(CExpr& value, const CNameExpr& name) {
        CExpr* left = nullptr;
        const std::vector<CBinary*> chain = ConcatChain(value, left);
        auto* first = dynamic_cast<CNameExpr*>(left);
        if (chain.empty() || !first || first->hasParens != name.hasParens || !NamesEqual(first->name, name.name))
            return {};
        if (!name.args.empty() && (!SimpleIndex(*first) || !SameIndex(*first->args[0], *name.args[0])))
            return {};
        if (name.args.empty() && !first->args.empty())
            return {};
        // The left operand goes with the concatenation, so it must not be resolved later.
        std::erase(m_scope->names, first);
        for (const PExpr& index : first->args)
            std::erase(m_scope->names, index.get());
        return TakePieces(chain);
    }

    // `a(i)` or `a(3)`: one index that is a bare name or a literal, which reading again gives again.
    static bool SimpleIndex(const CNameExpr& name) {
        if (name.args.size() != 1)
            return false;
        if (dynamic_cast<const CLiteral*>(name.args[0].get()))
            return true;
        const auto* index = dynamic_cast<const CNameExpr*>(name.args[0].get());
        return index && index->args.empty() && !index->hasParens;
    }

    static bool SameIndex(const CExpr& a, const CExpr& b) {
        const auto* x = dynamic_cast<const CLiteral*>(&a);
        const auto* y = dynamic_cast<const CLiteral*>(&b);
        if (x || y)
            return x && y && x->Value().Type() == y->Value().Type() && x->Value().IsNumeric() &&
                   x->Value().ToDouble() == y->Value().ToDouble();
        return NamesEqual(static_cast<const CNameExpr&>(a).name, static_cast<const CNameExpr&>(b).name);
    }

    // A statement that begins with a name: an assignment, or a call with its arguments without parentheses.
    CStmt* ParseAssignmentOrCall() {
        PExpr target = ParsePostfix();
        if (Accept(ETok::Equal))
            return MakeAssignment(std::move(target), ParseAssignedValue(), false);
        std::vector<PExpr>* args = nullptr;
        bool* hasParens = nullptr;
        if (auto* name = dynamic_cast<CNameExpr*>(target.get())) {
            args = &name->args;
            hasParens = &name->hasParens;
        } else if (auto* member = dynamic_cast<CMemberExpr*>(target.get())) {
            args = &member->args;
            hasParens = &member->hasParens;
        } else {
            Fail(1024);
        }
        if (*hasParens) {
            // `Foo(x)` passes (x) by value; `Foo(x, y)` is not allowed without Call.
            if (args->size() > 1)
                Fail(1044);
            // `f()` keeps its brackets: inside Function f it calls f.
            if (args->size() == 1) {
                (*args)[0] = std::make_unique<CParen>(std::move((*args)[0]));
                *hasParens = false;
            }
            // `Foo (x) * 2, y`: the bracket only begins the first argument.
            if (args->size() == 1 && BinaryOperator(Peek().kind))
                (*args)[0] = ParseOperators(std::move((*args)[0]), 1);
            if (AtEndOfStatement())
                return new CPerform(std::move(target));
            if (args->empty())
                Fail(1025);
            if (!Accept(ETok::Comma))
                Fail(1025);
            ParseArgumentList(*args);
            return new CPerform(std::move(target));
        }
        if (!AtEndOfStatement())
            ParseArgumentList(*args);
        return new CPerform(std::move(target));
    }

    // args := [expr] { ',' [expr] }, without parentheses
    void ParseArgumentList(std::vector<PExpr>& args) {
        for (;;) {
            if (Peek().kind == ETok::Comma)
                args.push_back(std::make_unique<CMissing>());
            else
                args.push_back(ParseExpression());
            if (!Accept(ETok::Comma))
                break;
            if (AtEndOfStatement())
                args.push_back(std::make_unique<CMissing>());
        }
    }

    // ---- expressions

    PExpr ParseExpression() { return ParseBinary(1); }

    PExpr Bounded(PExpr node) {
        if (node->depth > kMaxExpressionDepth)
            Fail(28);
        return node;
    }

    // binary := unary { op binary } by the levels of kOperators
    PExpr ParseBinary(int minLevel) {
        TNestingGuard guard(*this);
        PExpr left;
        const TToken& token = Peek();
        if (token.kind == ETok::Not) {
            Next();
            PExpr operand = ParseBinary(kNotLevel);
            const int depth = operand->depth + 1;
            left.reset(At(new CUnary(true, std::move(operand)), token));
            left->depth = depth;
        } else if (token.kind == ETok::Minus || token.kind == ETok::Plus) {
            // The sign binds tighter than ^: -2 ^ 2 is 4.
            Next();
            PExpr operand = ParseBinary(kPowerLevel + 1);
            const int depth = operand->depth + 1;
            if (token.kind == ETok::Minus) {
                if (auto* literal = dynamic_cast<CLiteral*>(operand.get());
                    literal && literal->Value().IsNumeric() && !literal->Value().IsString())
                    left.reset(At(new CLiteral(Negate(literal->Value()), false), token));
                else
                    left.reset(At(new CUnary(false, std::move(operand)), token));
                left->depth = depth;
            } else {
                left = std::move(operand);
            }
        } else {
            left = ParsePostfix();
        }
        return ParseOperators(std::move(left), minLevel);
    }

    // The operators that follow a left operand already parsed, down to minLevel.
    PExpr ParseOperators(PExpr left, int minLevel) {
        for (;;) {
            const TOperator* op = BinaryOperator(Peek().kind);
            if (!op || op->level < minLevel || (op->level < kNegateLevel && minLevel > kNegateLevel))
                break;
            const TToken& opToken = Next();
            PExpr right = ParseBinary(op->level + 1);
            const int depth = std::max(left->depth, right->depth) + 1;
            left.reset(At(new CBinary(op->op, std::move(left), std::move(right)), opToken));
            left->depth = depth;
            left = Bounded(std::move(left));
        }
        return left;
    }

    // primary := literal | '(' expr ')' | name [args] | '.' name [args] | Me | New name
    PExpr ParsePrimary() {
        const TToken& token = Peek();
        switch (token.kind) {
        case ETok::Literal:
            Next();
            return PExpr(At(new CLiteral(token.value), token));
        case ETok::True:
            Next();
            return PExpr(At(new CLiteral(CVariant(true)), token));
        case ETok::False:
            Next();
            return PExpr(At(new CLiteral(CVariant(false)), token));
        case ETok::Empty:
            Next();
            return PExpr(At(new CLiteral(CVariant()), token));
        case ETok::Null:
            Next();
            return PExpr(At(new CLiteral(CVariant::Null()), token));
        case ETok::Nothing:
            Next();
            return PExpr(At(new CLiteral(CVariant::Nothing()), token));
        case ETok::LParen: {
            Next();
            PExpr inner = ParseExpression();
            Expect(ETok::RParen, 1006);
            const int depth = inner->depth + 1;
            PExpr node(At(new CParen(std::move(inner)), token));
            node->depth = depth;
            return node;
        }
        case ETok::Ident: {
            Next();
            std::vector<PExpr> args;
            const bool hasParens = Peek().kind == ETok::LParen;
            int depth = 1;
            if (hasParens)
                depth = ParseParenArguments(args);
            PExpr node = NameNode(token, std::move(args), hasParens);
            node->depth = depth;
            return node;
        }
        case ETok::WithDot: {
            Next();
            // Outside With the reference is an error when it runs, which On Error can pass over.
            PExpr object(At(new CWithObject(m_withSlots.empty() ? -1 : m_withSlots.back()), token));
            return ParseMember(std::move(object), token);
        }
        case ETok::Me:
            Next();
            return PExpr(At(new CMe, token));
        case ETok::New: {
            Next();
            return PExpr(At(new CNew(ExpectName()), token));
        }
        default:
            Fail(1023);
        }
    }

    PExpr ParseMember(PExpr object, const TToken& at) {
        if (Peek().kind != ETok::Ident)
            Fail(1010);
        std::u16string name = Next().text;
        std::vector<PExpr> args;
        const bool hasParens = Peek().kind == ETok::LParen;
        int depth = object->depth + 1;
        if (hasParens)
            depth = std::max(depth, ParseParenArguments(args));
        PExpr node(At(new CMemberExpr(std::move(object), std::move(name), std::move(args), hasParens), at));
        node->depth = depth;
        return Bounded(std::move(node));
    }

    // postfix := primary { '.' name [args] | '(' args ')' }
    PExpr ParsePostfix() {
        PExpr node = ParsePrimary();
        for (;;) {
            const TToken& token = Peek();
            if (token.kind == ETok::Dot) {
                Next();
                node = ParseMember(std::move(node), token);
            } else if (token.kind == ETok::LParen && !dynamic_cast<CLiteral*>(node.get())) {
                std::vector<PExpr> args;
                const int depth = std::max(node->depth + 1, ParseParenArguments(args));
                node.reset(At(new CIndexExpr(std::move(node), std::move(args)), token));
                node->depth = depth;
                node = Bounded(std::move(node));
            } else {
                return node;
            }
        }
    }

    // '(' [ [expr] { ',' [expr] } ] ')'; gives the depth of the deepest argument plus one.
    int ParseParenArguments(std::vector<PExpr>& args) {
        TNestingGuard guard(*this);
        Expect(ETok::LParen, 1005);
        int depth = 1;
        if (Accept(ETok::RParen))
            return depth;
        for (;;) {
            if (Peek().kind == ETok::Comma || Peek().kind == ETok::RParen)
                args.push_back(std::make_unique<CMissing>());
            else
                args.push_back(ParseExpression());
            depth = std::max(depth, args.back()->depth + 1);
            if (Accept(ETok::RParen))
                break;
            Expect(ETok::Comma, 1006);
        }
        return depth;
    }

    PExpr NameNode(const TToken& token, std::vector<PExpr> args, bool hasParens) {
        auto* node = At(new CNameExpr(token.text, std::move(args), hasParens), token);
        m_scope->names.push_back(node);
        return PExpr(node);
    }

    // ---- declarations and names

    void Register() {
        // Check first, so that a clash keeps nothing of the text.
        for (const auto& [key, proc] : m_newProcs)
            if (TGlobal* g = m_rt.FindGlobal(key); g && g->isConst)
                Fail(1041);
        for (const auto& [name, value] : m_consts)
            if (TGlobal* g = m_rt.FindGlobal(name); g && (g->isConst || g->proc))
                Fail(1041);
        for (const auto& [key, name] : m_declaredGlobals)
            m_rt.AddGlobal(name).declared = true;
        for (const auto& [name, value] : m_consts) {
            TGlobal& g = m_rt.AddGlobal(name);
            g.declared = g.isConst = true;
            g.value = value;
        }
        for (const auto& [key, proc] : m_newProcs) {
            TGlobal& g = m_rt.AddGlobal(proc->name);
            g.proc = proc;
            g.declared = true;
        }
        for (const auto& [key, cls] : m_newClasses)
            m_rt.classes[key] = cls;
        // Option Explicit holds for the text that gives it, not for text run after it.
        m_chunk->code.optionExplicit = m_optionExplicit;
    }

    void Resolve() {
        // A global variable declared anywhere in the text, or by text run before, is what a ReDim inside a
        // procedure names.
        for (const auto& [scope, key] : m_redimLocals) {
            const TGlobal* global = m_rt.FindGlobal(key);
            if (m_declaredGlobals.count(key) || (global && !global->proc && !global->isConst))
                scope->locals.erase(key);
        }
        for (const auto& scope : m_scopes)
            for (CNameExpr* name : scope->names) {
                ResolveName(*name, *scope);
                name->Resolved();
            }
    }

    void ResolveName(CNameExpr& node, TScope& scope) {
        const std::u16string key = FoldName(node.name);
        // Inside a function its name with arguments is a call of itself, without them its result.
        const bool recursiveCall = !node.args.empty() || node.hasParens;
        if (const auto local = scope.locals.find(key);
            local != scope.locals.end() && !(local->second == 0 && recursiveCall && scope.proc && !scope.global)) {
            node.ref = {ERef::Local, local->second};
            return;
        }
        if (const auto late = scope.lates.find(key); late != scope.lates.end()) {
            node.ref = {ERef::Late, late->second, &m_rt.AddGlobal(node.name)};
            return;
        }
        if (scope.cls) {
            const int member = scope.cls->Find(key);
            if (member >= 0) {
                const TMember& m = scope.cls->members[member];
                node.ref = m.kind == TMember::Field ? TRef{ERef::Field, m.field} : TRef{ERef::Member, member};
                return;
            }
            if (const auto constant = scope.cls->constants.find(key); constant != scope.cls->constants.end()) {
                node.ref.kind = ERef::Constant;
                node.ref.constant = &constant->second;
                return;
            }
        }
        TGlobal* global = m_rt.FindGlobal(key);
        if (global && (global->declared || global->proc)) {
            node.ref = {ERef::Global, 0, global};
            return;
        }
        if (const CVariant* constant = FindConstant(key)) {
            node.ref.kind = ERef::Constant;
            node.ref.constant = constant;
            return;
        }
        if (const TBuiltin* builtin = FindBuiltin(key)) {
            node.ref.kind = ERef::Builtin;
            node.ref.builtin = builtin;
            return;
        }
        for (const TNamedItem& item : m_rt.items)
            if (NamesEqual(item.name, node.name)) {
                node.ref.kind = ERef::Item;
                node.ref.item = item.object.get();
                return;
            }
        for (const TNamedItem& item : m_rt.items) {
            TDispId id = kDispIdUnknown;
            if (item.globalMembers && item.object && !hr::Failed(item.object->GetIdOfName(node.name, id))) {
                node.ref.kind = ERef::ItemMember;
                node.ref.item = item.object.get();
                node.ref.dispid = id;
                return;
            }
        }
        // A name that a procedure uses without declaring it is bound when it runs: to the global of that
        // name if one exists by then, else to a local of the call.
        if (!scope.global) {
            const int slot = scope.proc->slotCount++;
            scope.proc->slotNames.resize(static_cast<size_t>(slot));
            scope.proc->slotNames.push_back(node.name);
            scope.proc->lateSlots.push_back(slot);
            scope.lates.emplace(key, slot);
            node.ref = {ERef::Late, slot, &m_rt.AddGlobal(node.name)};
            return;
        }
        // What text run by Execute inside a procedure stores into, and no global holds, is a local of the call.
        if (m_caller && m_caller->owner && scope.proc == &m_chunk->code && scope.assigned.count(key) &&
            !(global && global->declared)) {
            m_scope = &scope;
            node.ref = {ERef::Local, DeclareDynamic(node.name)};
            return;
        }
        // Not known yet: a variable made by its first use, or a name that later code declares.
        node.ref = {ERef::Global, 0, &m_rt.AddGlobal(node.name)};
    }

    CRuntime& m_rt;
    std::vector<TToken> m_tokens;
    size_t m_pos = 0;
    const TFrame* m_caller;
    TChunk* m_chunk = nullptr;
    std::vector<std::unique_ptr<TScope>> m_scopes;
    TScope* m_scope = nullptr;
    int m_nesting = 0;
    int m_loops = 0;
    int m_forLoops = 0;
    std::optional<EProcKind> m_procKind;
    std::vector<int> m_withSlots;
    bool m_singleLineIf = false;
    bool m_optionExplicit = false;
    std::vector<TFieldDecl>* m_classFields = nullptr;
    TClass* m_classConstants = nullptr; // the class whose body declares the constants being parsed
    std::vector<std::u16string> m_implicitLocals;
    std::optional<std::unordered_set<size_t>> m_colonBlocks; // the colons after Then that begin a block
    std::unordered_set<std::u16string> m_callerLocals;       // what the procedure whose text Execute runs declares
    std::vector<std::pair<TScope*, std::u16string>> m_redimLocals;

    std::unordered_map<std::u16string, std::u16string> m_declaredGlobals;
    std::vector<std::pair<std::u16string, CVariant>> m_consts;
    std::unordered_map<std::u16string, PProc> m_newProcs;
    std::vector<PProc> m_replacedProcs;
    std::unordered_map<std::u16string, std::shared_ptr<TClass>> m_newClasses;
};

} // namespace

std::unique_ptr<TChunk> CRuntime::Compile(std::u16string_view text, int firstLine, const TFrame* scope) {
    CParser parser(*this, Tokenize(text, firstLine), scope);
    return parser.ParseProgram();
}

std::unique_ptr<TChunk> CompileExpression(CRuntime& rt, std::u16string_view text, const TFrame* scope) {
    CParser parser(rt, Tokenize(text, 0), scope);
    return parser.ParseExpressionText();
}
