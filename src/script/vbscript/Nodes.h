#pragma once

// The nodes of the tree. Expressions evaluate to variants; statements run and say how control leaves them.

#include "script/vbscript/Interp.h"
#include "script/vbscript/Operators.h"

#include <optional>

/// A value known when the text is parsed. A negated number is one too, but it compares as the result of an
/// operator, not as a literal: "abc" = -5 is False.
class CLiteral final : public CExpr {
public:
    explicit CLiteral(CVariant value, bool written = true) : m_value(std::move(value)), m_written(written) {}
    CVariant Eval(TFrame&) const override { return m_value; }
    const CVariant* Peek(TFrame&) const override { return &m_value; }
    bool CanPeek() const override { return true; }
    bool IsLiteral() const override { return m_written; }
    const CVariant& Value() const { return m_value; }

private:
    CVariant m_value;
    bool m_written;
};

/// An argument left out: `f a, , c`.
class CMissing final : public CExpr {
public:
    CVariant Eval(TFrame&) const override { return CVariant::Missing(); }
    bool IsMissing() const override { return true; }
};

/// An expression in parentheses: never a variable, so it passes by value.
class CParen final : public CExpr {
public:
    explicit CParen(PExpr inner) : m_inner(std::move(inner)) {}
    CVariant Eval(TFrame& frame) const override { return m_inner->Eval(frame); }

private:
    PExpr m_inner;
};

/// A bare name, perhaps with arguments: a variable, an array element, a procedure call, a member of a
/// named item or of the class whose code this is.
class CNameExpr final : public CExpr {
public:
    CNameExpr(std::u16string text, std::vector<PExpr> arguments, bool parens)
        : name(std::move(text)), args(std::move(arguments)), hasParens(parens) {}
    CVariant Eval(TFrame& frame) const override;
    const CVariant* Peek(TFrame& frame) const override;
    bool CanPeek() const override;
    CVariant* Ref(TFrame& frame) const override;
    /// For LocalElement with an index read in place: the element of a one-dimensional array, made the
    /// array's own to write; null otherwise.
    CVariant* ElementRef(TFrame& frame) const;
    /// The element that the name with its indexes evaluated names in an array variable, made the array's own
    /// to write; null when the name is no array variable.
    CVariant* ElementSlot(TFrame& frame) const;
    /// Whether the name is that of a variable, which is read without running anything.
    bool NamesVariable() const;
    /// Whether the name with its indexes names an element of an array variable.
    bool NamesArrayElement(TFrame& frame) const;
    /// The element at indexes already evaluated, made the array's own to write; null when the name holds no
    /// array.
    CVariant* ElementAt(TFrame& frame, std::span<const int32_t> indexes) const;
    bool ElementArg(TFrame& frame, TArg& arg) const override;
    void Assign(TFrame& frame, CVariant value, bool isSet) const override;
    void Perform(TFrame& frame) const override;
    CDispatch* LastingObject() const override {
        return ref.kind == ERef::Item && args.empty() && !hasParens ? ref.item : nullptr;
    }

    std::u16string name;
    std::vector<PExpr> args;
    bool hasParens;
    TRef ref;

    /// What the name is, once resolved: the common forms take a short way.
    enum class EShape : uint8_t { General, Local, LocalElement };
    EShape shape = EShape::General;
    /// Sets the shape from the resolved reference.
    void Resolved();

private:
    /// For LocalElement: the index when it is a literal or a plain local, read without a call; null when it
    /// is not, or cannot be read so now (the index is evaluated then).
    const CVariant* DirectIndex(const TFrame& frame) const;
    enum class EIndex : uint8_t { Unknown, Literal, Local, Other };
    mutable EIndex m_index = EIndex::Unknown;
    mutable int m_indexSlot = -1;
    mutable const CVariant* m_indexLiteral = nullptr;

    CVariant* Storage(TFrame& frame) const;
    /// The same for reading: a Late name that is bound to nothing yet reads as Empty and stays unbound.
    const CVariant* ReadStorage(TFrame& frame) const;
    CVariant Call(TFrame& frame, bool asStatement) const;
    [[gnu::noinline]] CVariant EvalGeneral(TFrame& frame) const;
    [[gnu::noinline]] void AssignGeneral(TFrame& frame, CVariant value, bool isSet) const;
    [[gnu::noinline]] CVariant IndexAgain(TFrame& frame, const CVariant& storage, CVariant index) const;
    [[gnu::noinline]] void StoreAgain(TFrame& frame, CVariant& storage, CVariant index, CVariant value) const;
};

/// `object.Name` or `object.Name(args)`; a null object means the object of the enclosing With.
class CMemberExpr final : public CExpr {
public:
    CMemberExpr(PExpr target, std::u16string text, std::vector<PExpr> arguments, bool parens)
        : object(std::move(target)), name(std::move(text)), args(std::move(arguments)), hasParens(parens) {}
    CVariant Eval(TFrame& frame) const override;
    CVariant* Ref(TFrame& frame) const override;
    void Assign(TFrame& frame, CVariant value, bool isSet) const override;
    /// The variable of a script object's class that the member names, for a plain `o.v` that the caller may
    /// reach; null for anything else. `holder` keeps the object alive while the place is used.
    CVariant* FieldRef(TFrame& frame, CVariant& holder) const;
    /// The same variable in the object that `target` holds, already evaluated; null for anything else.
    CVariant* FieldIn(TFrame& frame, const CVariant& target) const;
    /// The member's value in the object that `target` holds, already evaluated.
    CVariant EvalIn(TFrame& frame, const CVariant& target) const;

    PExpr object;
    std::u16string name;
    std::vector<PExpr> args;
    bool hasParens;

private:
    CVariant Call(TFrame& frame, uint32_t kind, std::optional<CVariant> put, bool isSet) const;
    CVariant CallOn(TFrame& frame, CDispatch& dispatch, uint32_t kind, std::optional<CVariant> put) const;
    /// The index of the member in a script class, found once per class; -1 where it has none.
    int MemberOf(const TClass& cls) const;
    // The member of a script class, found once per class.
    mutable const TClass* m_cachedClass = nullptr;
    mutable int m_cachedMember = -1;
    // The id of the member in the object it was last looked up in.
    mutable CDispatch* m_idObject = nullptr;
    mutable std::weak_ptr<CDispatch> m_idOwner;
    mutable TDispId m_id = 0;
};

/// `expr(args)` where expr is no bare name: `f(1)(2)`, `obj.Items()(0)`.
class CIndexExpr final : public CExpr {
public:
    CIndexExpr(PExpr indexed, std::vector<PExpr> arguments) : target(std::move(indexed)), args(std::move(arguments)) {}
    CVariant Eval(TFrame& frame) const override;
    void Assign(TFrame& frame, CVariant value, bool isSet) const override;

    PExpr target;
    std::vector<PExpr> args;
};

/// The object of the enclosing With, kept in a slot of the frame; without a With (slot -1) the reference
/// fails when it runs.
class CWithObject final : public CExpr {
public:
    explicit CWithObject(int slot) : m_slot(slot) {}
    CVariant Eval(TFrame& frame) const override {
        if (m_slot < 0)
            ThrowError(505);
        return *frame.cells[m_slot];
    }

private:
    int m_slot;
};

class CMe final : public CExpr {
public:
    CVariant Eval(TFrame& frame) const override;
};

class CNew final : public CExpr {
public:
    explicit CNew(std::u16string name) : m_name(std::move(name)) {}
    CVariant Eval(TFrame& frame) const override;

private:
    std::u16string m_name;
};

enum class EBinary : uint8_t {
    Imp,
    Eqv,
    Xor,
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Is,
    Concat,
    Add,
    Subtract,
    Mod,
    IntDivide,
    Multiply,
    Divide,
    Power,
};

/// Whether an operator has a short way for two Integers or Longs.
bool HasIntegerForm(EBinary op);

class CBinary final : public CExpr {
public:
    CBinary(EBinary op, PExpr left, PExpr right)
        : m_op(op), m_integerForm(HasIntegerForm(op)), m_left(std::move(left)), m_right(std::move(right)) {
        m_hints.leftLiteral = m_left->IsLiteral();
        m_hints.rightLiteral = m_right->IsLiteral();
    }
    CVariant Eval(TFrame& frame) const override;
    bool Test(TFrame& frame) const override;
    EBinary Op() const { return m_op; }
    const CExpr& Left() const { return *m_left; }
    CExpr& Left() { return *m_left; }
    PExpr TakeLeft() { return std::move(m_left); }
    const CExpr& Right() const { return *m_right; }
    PExpr TakeRight() { return std::move(m_right); }

private:
    CVariant Combine(const CVariant& a, const CVariant& b) const;

    /// An operand that is read without a call: a literal, a local by its slot, or an element of a local
    /// one-dimensional array at an index that is a literal or a local. Null where it cannot be read so: a
    /// Late name bound to nothing, a variable that holds no such array, an index that is no Integer or Long
    /// or lies outside the bounds (the general way then gives the error).
    struct TOperand {
        const CVariant* literal = nullptr;
        int slot = -1;
        const CVariant* indexLiteral = nullptr;
        int indexSlot = -1;
        const CVariant* Read(const TFrame& frame) const {
            if (literal)
                return literal;
            const CVariant* value = frame.cells[slot];
            if (indexSlot < 0 && !indexLiteral)
                return value;
            return value ? ReadElement(frame, *value) : nullptr;
        }
        const CVariant* ReadElement(const TFrame& frame, const CVariant& value) const;
    };
    static std::optional<TOperand> Direct(const CExpr& expr);
    [[gnu::noinline]] CVariant EvalPeeked(TFrame& frame) const;

    EBinary m_op;
    bool m_integerForm;
    /// Whether both operands may be read in place; known at the first evaluation, once names are resolved.
    enum class EInPlace : uint8_t { Unknown, Direct, Yes, No };
    mutable EInPlace m_inPlace = EInPlace::Unknown;
    mutable TOperand m_directLeft, m_directRight;
    PExpr m_left, m_right;
    TCompareHints m_hints;
};

class CUnary final : public CExpr {
public:
    CUnary(bool isNot, PExpr operand) : m_not(isNot), m_operand(std::move(operand)) {}
    CVariant Eval(TFrame& frame) const override;

private:
    bool m_not;
    PExpr m_operand;
};

// Statements

class CAssign final : public CStmt {
public:
    CAssign(PExpr to, PExpr from, bool set) : target(std::move(to)), value(std::move(from)), isSet(set) {}
    EFlow Exec(TFrame& frame) const override;
    PExpr target, value;
    bool isSet;

private:
    /// The slot of a plain local target, found at the first run once names are resolved; -1 for others.
    mutable int m_slot = -2;
};

/// `s = s + x`: while s holds a text, a text x is appended in place, as `s = s & x` appends; otherwise the
/// assignment runs as written.
class CAddAssign final : public CStmt {
public:
    explicit CAddAssign(std::unique_ptr<CAssign> assignment)
        : m_assign(std::move(assignment)), m_sum(static_cast<const CBinary&>(*m_assign->value)) {}
    EFlow Exec(TFrame& frame) const override;

private:
    [[gnu::noinline]] void AddText(TFrame& frame, const CVariant& text) const;
    std::unique_ptr<CAssign> m_assign;
    const CBinary& m_sum;
    /// The slot of a plain local target, found at the first run once names are resolved; -1 for others.
    mutable int m_slot = -2;
};

/// `s = s & x` and `s = s & a & b ...`: appends in place while the string is not shared, so that building a
/// text is linear. The target is a variable, an element, or `o.v` for a variable of a script object.
class CAppend final : public CStmt {
public:
    CAppend(PExpr to, std::vector<PExpr> appended)
        : target(std::move(to)), pieces(std::move(appended)), m_member(dynamic_cast<CMemberExpr*>(target.get())) {}
    EFlow Exec(TFrame& frame) const override;
    PExpr target;
    std::vector<PExpr> pieces;

private:
    /// Appends to the variable that `locate` gives, or joins and assigns where it gives none.
    template <typename F>
    void AppendTo(TFrame& frame, F&& locate) const;
    const CMemberExpr* m_member;
    [[gnu::noinline]] void Join(TFrame& frame, CVariant left, CArgs& values) const;
    bool AppendInPlace(TFrame& frame, CVariant& storage) const;
    void AppendValues(CVariant& storage, const CArgs& values) const;
    /// Whether every piece may be read in place; known at the first run, once names are resolved.
    enum class EInPlace : uint8_t { Unknown, Yes, No };
    mutable EInPlace m_inPlace = EInPlace::Unknown;
};

class CPerform final : public CStmt {
public:
    explicit CPerform(PExpr expression) : call(std::move(expression)) {}
    EFlow Exec(TFrame& frame) const override {
        call->Perform(frame);
        return EFlow::Normal;
    }
    PExpr call;
};

class CIf final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    std::vector<PExpr> conditions;
    std::vector<TBlock> blocks; // one more than conditions when there is an Else
};

class CSelect final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    PExpr subject;
    std::vector<std::vector<PExpr>> cases;
    std::vector<TBlock> blocks;
    std::optional<TBlock> otherwise;
};

class CFor final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    PExpr counter, from, to, step;
    TBlock body;
};

class CForEach final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    PExpr element, collection;
    TBlock body;
};

class CDo final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    PExpr condition; // null: forever
    bool until = false;
    bool testAtEnd = false;
    TBlock body;
};

class CExit final : public CStmt {
public:
    explicit CExit(EFlow flow) : m_flow(flow) {}
    /// Leaving a procedure by Exit clears Err, as On Error Resume Next does.
    EFlow Exec(TFrame& frame) const override {
        if (m_flow == EFlow::ExitProc)
            frame.rt.err = {};
        return m_flow;
    }

private:
    EFlow m_flow;
};

class CReDim final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    struct TItem {
        PExpr target;
        std::vector<PExpr> bounds;
    };
    std::vector<TItem> items;
    bool preserve = false;
};

/// The arrays of a Dim: fixed ones with their bounds, and dynamic ones without (`Dim a()`). They exist from
/// the moment the Dim runs.
class CDimArrays final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    struct TItem {
        PExpr target;
        std::vector<int32_t> bounds;
    };
    std::vector<TItem> items;
};

class CErase final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    std::vector<PExpr> targets;
};

class COnError final : public CStmt {
public:
    explicit COnError(bool resumeNext) : m_resumeNext(resumeNext) {}
    EFlow Exec(TFrame& frame) const override;

private:
    bool m_resumeNext;
};

class CWith final : public CStmt {
public:
    EFlow Exec(TFrame& frame) const override;
    PExpr object;
    int slot = 0;
    TBlock body;
};
