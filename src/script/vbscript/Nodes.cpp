#include "script/vbscript/Nodes.h"

#include "script/vbscript/Builtins.h"
#include "script/vbscript/Numbers.h"

#include <cmath>

namespace {

void EvalArgs(const std::vector<PExpr>& exprs, TFrame& frame, CArgs& args) {
    for (size_t i = 0; i < exprs.size(); ++i) {
        const CExpr& expr = *exprs[i];
        if (CVariant* ref = expr.Ref(frame))
            args[i].ref = ref;
        else if (!expr.ElementArg(frame, args[i]))
            args[i].value = expr.Eval(frame);
    }
}

void EvalValues(const std::vector<PExpr>& exprs, TFrame& frame, CArgs& args) {
    for (size_t i = 0; i < exprs.size(); ++i)
        args[i].value = exprs[i]->Eval(frame);
}

// The indexes of an element; an array has at most 60 dimensions.
struct TIndexes {
    std::array<int32_t, 60> values;
    size_t count = 0;
    std::span<const int32_t> Span() const { return {values.data(), count}; }
};

TIndexes Indexes(const CArgs& args, size_t count) {
    TIndexes indexes;
    if (count > indexes.values.size())
        ThrowError(9);
    for (size_t i = 0; i < count; ++i) {
        const CVariant& value = args[i].Get();
        if (value.IsNull())
            ThrowError(94);
        indexes.values[i] =
            value.Type() == EVarType::Integer || value.Type() == EVarType::Long ? value.LongValue() : value.ToLong();
    }
    indexes.count = count;
    return indexes;
}

// The indexes that the expressions of an element name, evaluated in order.
std::vector<int32_t> EvalIndexes(const std::vector<PExpr>& exprs, TFrame& frame) {
    std::vector<int32_t> indexes;
    indexes.reserve(exprs.size());
    for (const PExpr& index : exprs) {
        const CVariant value = index->Eval(frame);
        if (value.IsNull())
            ThrowError(94);
        indexes.push_back(value.ToLong());
    }
    return indexes;
}

// `value(args)`: an element of an array, or the default member of an object.
CVariant IndexValue(TFrame& frame, const CVariant& value, CArgs& args) {
    if (CSafeArray* array = value.ArrayPtr()) {
        const TIndexes indexes = Indexes(args, args.size());
        const CVariant* element = array->At(indexes.Span());
        if (!element)
            ThrowError(9);
        return *element;
    }
    if (value.IsObject()) {
        if (!value.ObjectValue())
            ThrowError(91);
        return frame.rt.CallObject(*value.ObjectValue(), kDispIdValue, kInvokeGet | kInvokeMethod, args);
    }
    ThrowError(13);
}

void StoreIndexed(TFrame& frame, CVariant& target, CArgs& args, const CVariant& value, bool isSet) {
    if (target.IsArray()) {
        CSafeArray& array = target.MutableArray();
        const TIndexes indexes = Indexes(args, args.size() - 1);
        CVariant* element = array.At(indexes.Span());
        if (!element)
            ThrowError(9);
        if (isSet && !value.IsObject())
            ThrowError(424);
        *element = isSet ? value : Assignable(ValueForLet(value));
        return;
    }
    if (target.IsObject()) {
        if (!target.ObjectValue())
            ThrowError(91);
        frame.rt.CallObject(*target.ObjectValue(), kDispIdValue, isSet ? kInvokePutRef : kInvokePut, args);
        return;
    }
    ThrowError(13);
}

void Store(CVariant& target, CVariant value, bool isSet) {
    if (HoldsFixedArray(target))
        ThrowError(10);
    if (isSet) {
        if (!value.IsObject())
            ThrowError(424);
        target = std::move(value);
    } else {
        target = Assignable(ValueForLet(std::move(value)));
    }
}

CInstance* AsInstance(CDispatch* object) {
    return dynamic_cast<CInstance*>(object);
}

bool IsConversion(const TBuiltin& builtin) {
    static constexpr std::u16string_view kConversions[] = {u"cbool", u"cbyte", u"ccur", u"cdate", u"cdbl",
                                                           u"cint",  u"clng",  u"csng", u"cstr"};
    return std::find(std::begin(kConversions), std::end(kConversions), builtin.name) != std::end(kConversions);
}

bool IsVariable(ERef kind) {
    return kind == ERef::Local || kind == ERef::Field || kind == ERef::Global || kind == ERef::Late;
}

} // namespace

CVariant* CNameExpr::Storage(TFrame& frame) const {
    switch (ref.kind) {
    case ERef::Local:
        return frame.cells[ref.index];
    case ERef::Global: {
        TGlobal& global = *ref.global;
        if (global.proc)
            return nullptr;
        if (!global.declared) {
            if (frame.proc && frame.proc->optionExplicit)
                ThrowError(500);
            global.declared = true;
        }
        return &global.value;
    }
    case ERef::Field:
        return &frame.me->fields[static_cast<size_t>(ref.index)];
    case ERef::Late:
        return ref.global->proc ? nullptr : BindLate(frame, ref, true);
    default:
        return nullptr;
    }
}

const CVariant* CNameExpr::ReadStorage(TFrame& frame) const {
    if (ref.kind != ERef::Late)
        return Storage(frame);
    static const CVariant kUnbound{};
    const CVariant* storage = BindLate(frame, ref, false);
    return storage ? storage : &kUnbound;
}

bool CNameExpr::ElementArg(TFrame& frame, TArg& arg) const {
    if (args.empty() || !IsVariable(ref.kind) ||
        ((ref.kind == ERef::Global || ref.kind == ERef::Late) && ref.global->proc))
        return false;
    if (!ReadStorage(frame)->IsArray())
        return false;
    CVariant* storage = Storage(frame);
    std::vector<int32_t> indexes = EvalIndexes(args, frame);
    const CSafeArray* array = storage->ArrayPtr();
    const CVariant* element = array ? const_cast<CSafeArray*>(array)->At(indexes) : nullptr;
    if (!element)
        ThrowError(9);
    arg.value = *element;
    arg.element = std::make_unique<TArg::TElement>(TArg::TElement{storage, std::move(indexes)});
    return true;
}

CVariant* CNameExpr::Ref(TFrame& frame) const {
    // A constant is no variable: it passes by value, and nothing writes into it in place.
    if ((ref.kind == ERef::Global || ref.kind == ERef::Late) && ref.global->isConst)
        return nullptr;
    if (shape == EShape::Local && frame.cells[ref.index])
        return frame.cells[ref.index];
    if (hasParens || !args.empty())
        return nullptr;
    return Storage(frame);
}

namespace {

/// The element at indexes already evaluated of the array that storage holds, made the array's own to write; null
/// when it holds no array.
CVariant* ElementOfArrayIn(CVariant* storage, std::span<const int32_t> indexes) {
    if (!storage || !storage->IsArray())
        return nullptr;
    CVariant* element = storage->MutableArray().At(indexes);
    if (!element)
        ThrowError(9);
    return element;
}

// The element of a one-dimensional array at an index, without the general machinery of arguments.
CVariant* Element(CSafeArray& array, const CVariant& index) {
    const auto& bound = array.Bounds()[0];
    int64_t at = 0;
    if (index.Type() == EVarType::Integer || index.Type() == EVarType::Long) {
        at = index.LongValue();
    } else {
        if (index.IsNull())
            ThrowError(94);
        at = index.ToLong();
    }
    at -= bound.lower;
    if (at < 0 || at >= bound.count)
        ThrowError(9);
    return &array.Elements()[static_cast<size_t>(at)];
}

} // namespace

bool CNameExpr::CanPeek() const {
    return shape == EShape::Local || (shape == EShape::LocalElement && args[0]->CanPeek());
}

const CVariant* CNameExpr::Peek(TFrame& frame) const {
    if (shape == EShape::Local)
        return frame.cells[ref.index];
    // An element whose index is itself read in place: reading it runs nothing.
    if (shape == EShape::LocalElement && frame.cells[ref.index]) {
        CSafeArray* array = frame.cells[ref.index]->ArrayPtr();
        if (!array || array->Dimensions() != 1)
            return nullptr;
        const CVariant* index = args[0]->Peek(frame);
        return index && !index->IsObject() ? Element(*array, *index) : nullptr;
    }
    return nullptr;
}

CVariant* CNameExpr::ElementRef(TFrame& frame) const {
    if (shape != EShape::LocalElement || !frame.cells[ref.index] || !args[0]->CanPeek())
        return nullptr;
    CVariant* cell = frame.cells[ref.index];
    if (!cell->IsArray() || cell->ArrayValue()->Dimensions() != 1)
        return nullptr;
    const CVariant* index = args[0]->Peek(frame);
    if (!index || index->IsObject())
        return nullptr;
    return Element(cell->MutableArray(), *index);
}

bool CNameExpr::NamesVariable() const {
    return IsVariable(ref.kind) &&
           !((ref.kind == ERef::Global || ref.kind == ERef::Late) && (ref.global->proc || ref.global->isConst));
}

bool CNameExpr::NamesArrayElement(TFrame& frame) const {
    if (args.empty() || !NamesVariable())
        return false;
    return ReadStorage(frame)->IsArray();
}

CVariant* CNameExpr::ElementAt(TFrame& frame, std::span<const int32_t> indexes) const {
    return ElementOfArrayIn(Storage(frame), indexes);
}

CVariant* CNameExpr::ElementSlot(TFrame& frame) const {
    if (!NamesArrayElement(frame))
        return nullptr;
    return ElementAt(frame, EvalIndexes(args, frame));
}

// A Late name takes the short ways once it is bound to a variable; until then its cell is null.
void CNameExpr::Resolved() {
    const bool slot = ref.kind == ERef::Local || ref.kind == ERef::Late;
    if (slot && args.empty() && !hasParens)
        shape = EShape::Local;
    else if (slot && args.size() == 1 && !args[0]->IsMissing())
        shape = EShape::LocalElement;
}

const CVariant* CNameExpr::DirectIndex(const TFrame& frame) const {
    if (m_index == EIndex::Unknown) {
        m_index = EIndex::Other;
        if (const auto* literal = dynamic_cast<const CLiteral*>(args[0].get())) {
            m_index = EIndex::Literal;
            m_indexLiteral = &literal->Value();
        } else if (const auto* local = dynamic_cast<const CNameExpr*>(args[0].get());
                   local && local->shape == EShape::Local) {
            m_index = EIndex::Local;
            m_indexSlot = local->ref.index;
        }
    }
    const CVariant* index = m_index == EIndex::Literal ? m_indexLiteral
                            : m_index == EIndex::Local ? frame.cells[m_indexSlot]
                                                       : nullptr;
    return index && (index->Type() == EVarType::Integer || index->Type() == EVarType::Long) ? index : nullptr;
}

// The hot paths stay small; what needs argument lists lives out of line.
CVariant CNameExpr::Eval(TFrame& frame) const {
    if (shape == EShape::Local && frame.cells[ref.index])
        return *frame.cells[ref.index];
    if (shape == EShape::LocalElement && frame.cells[ref.index]) {
        const CVariant* storage = frame.cells[ref.index];
        if (CSafeArray* array = storage->ArrayPtr(); array && array->Dimensions() == 1) {
            if (const CVariant* direct = DirectIndex(frame))
                return *Element(*array, *direct);
            CVariant index = args[0]->Eval(frame);
            if ((array = storage->ArrayPtr()) && array->Dimensions() == 1)
                return *Element(*array, index);
            return IndexAgain(frame, *storage, std::move(index));
        }
    }
    return EvalGeneral(frame);
}

CVariant CNameExpr::IndexAgain(TFrame& frame, const CVariant& storage, CVariant index) const {
    CArgs values(1);
    values[0].value = std::move(index);
    return IndexValue(frame, storage, values);
}

CVariant CNameExpr::EvalGeneral(TFrame& frame) const {
    if (args.size() == 1 && IsVariable(ref.kind) &&
        !((ref.kind == ERef::Global || ref.kind == ERef::Late) && ref.global->proc)) {
        const CVariant* storage = ReadStorage(frame);
        if (storage->IsArray() && storage->ArrayPtr()->Dimensions() == 1 && !args[0]->IsMissing()) {
            // The index first: evaluating it may change the array.
            CVariant index = args[0]->Eval(frame);
            if (CSafeArray* array = storage->ArrayPtr(); array && array->Dimensions() == 1)
                return *Element(*array, index);
            return IndexAgain(frame, *storage, std::move(index));
        }
    }
    return Call(frame, false);
}

void CNameExpr::Perform(TFrame& frame) const {
    Call(frame, true);
}

CVariant CNameExpr::Call(TFrame& frame, bool asStatement) const {
    switch (ref.kind) {
    case ERef::Builtin: {
        const TBuiltin& builtin = *ref.builtin;
        if (static_cast<int>(args.size()) < builtin.minArgs || static_cast<int>(args.size()) > builtin.maxArgs)
            ThrowError(450);
        // Randomize gives nothing: in an expression it is refused.
        if (!asStatement && builtin.name == u"randomize")
            ThrowError(13);
        CArgs values(args.size());
        EvalValues(args, frame, values);
        CVariant result = builtin.call(frame, values);
        // A conversion gives a value and does nothing else: as a statement it is refused, once its argument
        // has converted.
        if (asStatement && IsConversion(builtin))
            ThrowError(458);
        return result;
    }
    case ERef::Constant:
        if (!args.empty())
            ThrowError(13);
        return *ref.constant;
    case ERef::Member: {
        CArgs values(args.size());
        EvalArgs(args, frame, values);
        return frame.rt.CallMember(*frame.me, ref.index, kInvokeGet | kInvokeMethod, values, &frame);
    }
    case ERef::ItemMember: {
        CArgs values(args.size());
        EvalArgs(args, frame, values);
        return frame.rt.CallObject(*ref.item, ref.dispid, kInvokeGet | kInvokeMethod, values);
    }
    case ERef::Item: {
        CVariant object(ref.item->shared_from_this());
        if (args.empty() && !hasParens)
            return object;
        CArgs values(args.size());
        EvalArgs(args, frame, values);
        return IndexValue(frame, object, values);
    }
    case ERef::Global:
    case ERef::Late:
        if (const PProc& proc = ref.global->proc) {
            CArgs values(args.size());
            EvalArgs(args, frame, values);
            return frame.rt.CallProc(*proc, nullptr, values);
        }
        [[fallthrough]];
    default: {
        const CVariant* storage = ReadStorage(frame);
        if (args.empty()) {
            // A statement that names a value calls nothing: a misspelt Sub must not pass unseen.
            if (asStatement && !storage->IsObject())
                ThrowError(13);
            // `x()` on an object, like a statement `x`, gives what its default member gives.
            if ((asStatement || hasParens) && storage->ObjectValue()) {
                CArgs none(0);
                return frame.rt.CallObject(*storage->ObjectValue(), kDispIdValue, kInvokeMethod | kInvokeGet, none);
            }
            return *storage;
        }
        CArgs values(args.size());
        EvalArgs(args, frame, values);
        return IndexValue(frame, *storage, values);
    }
    }
}

void CNameExpr::Assign(TFrame& frame, CVariant value, bool isSet) const {
    // Plain values take the short ways; objects and arrays the general rules.
    if (shape == EShape::Local && !value.IsObject() && !value.IsArray() && !isSet && frame.cells[ref.index] &&
        !HoldsFixedArray(*frame.cells[ref.index])) {
        *frame.cells[ref.index] = std::move(value);
        return;
    }
    if (shape == EShape::LocalElement && !value.IsObject() && !value.IsArray() && !isSet && frame.cells[ref.index]) {
        CVariant* storage = frame.cells[ref.index];
        if (storage->IsArray()) {
            if (const CVariant* direct = DirectIndex(frame); direct && storage->ArrayPtr()->Dimensions() == 1) {
                *Element(storage->MutableArray(), *direct) = std::move(value);
                return;
            }
            CVariant index = args[0]->Eval(frame);
            if (storage->IsArray() && storage->ArrayPtr()->Dimensions() == 1) {
                *Element(storage->MutableArray(), index) = std::move(value);
                return;
            }
            StoreAgain(frame, *storage, std::move(index), std::move(value));
            return;
        }
    }
    AssignGeneral(frame, std::move(value), isSet);
}

void CNameExpr::StoreAgain(TFrame& frame, CVariant& storage, CVariant index, CVariant value) const {
    CArgs values(2);
    values[0].value = std::move(index);
    values[1].value = std::move(value);
    StoreIndexed(frame, storage, values, values[1].value, false);
}

void CNameExpr::AssignGeneral(TFrame& frame, CVariant value, bool isSet) const {
    if (args.size() == 1 && !isSet && !value.IsObject() && !value.IsArray() && IsVariable(ref.kind) &&
        !((ref.kind == ERef::Global || ref.kind == ERef::Late) && (ref.global->proc || ref.global->isConst))) {
        CVariant* storage = Storage(frame);
        if (storage->IsArray() && storage->ArrayPtr()->Dimensions() == 1 && !args[0]->IsMissing()) {
            CVariant index = args[0]->Eval(frame);
            if (storage->IsArray() && storage->ArrayPtr()->Dimensions() == 1) {
                *Element(storage->MutableArray(), index) = std::move(value);
                return;
            }
            StoreAgain(frame, *storage, std::move(index), std::move(value));
            return;
        }
    }
    switch (ref.kind) {
    case ERef::Member: {
        CArgs values(args.size() + 1);
        EvalArgs(args, frame, values);
        values[args.size()].value = std::move(value);
        frame.rt.CallMember(*frame.me, ref.index, isSet ? kInvokePutRef : kInvokePut, values, &frame);
        return;
    }
    case ERef::ItemMember: {
        CArgs values(args.size() + 1);
        EvalArgs(args, frame, values);
        values[args.size()].value = std::move(value);
        frame.rt.CallObject(*ref.item, ref.dispid, isSet ? kInvokePutRef : kInvokePut, values);
        return;
    }
    case ERef::Item: {
        // `Item(key) = value` stores through the default member of the named item.
        if (args.empty())
            ThrowError(501);
        CArgs values(args.size() + 1);
        EvalArgs(args, frame, values);
        values[args.size()].value = std::move(value);
        frame.rt.CallObject(*ref.item, kDispIdValue, isSet ? kInvokePutRef : kInvokePut, values);
        return;
    }
    case ERef::Builtin:
    case ERef::Constant:
        ThrowError(501);
    case ERef::Global:
    case ERef::Late:
        if (ref.global->isConst || ref.global->proc)
            ThrowError(501);
        [[fallthrough]];
    default: {
        CVariant* storage = Storage(frame);
        if (args.empty()) {
            Store(*storage, std::move(value), isSet);
            return;
        }
        CArgs values(args.size() + 1);
        EvalArgs(args, frame, values);
        values[args.size()].value = std::move(value);
        StoreIndexed(frame, *storage, values, values[args.size()].value, isSet);
    }
    }
}

namespace {

CDispatch& ObjectIn(const CVariant& target) {
    CDispatch* dispatch = target.IsObject() ? target.ObjectPtr() : nullptr;
    if (!dispatch)
        ThrowError(424);
    return *dispatch;
}

} // namespace

CVariant CMemberExpr::Call(TFrame& frame, uint32_t kind, std::optional<CVariant> put, bool isSet) const {
    (void)isSet;
    if (CDispatch* dispatch = object->LastingObject())
        return CallOn(frame, *dispatch, kind, std::move(put));
    const CVariant target = object->Eval(frame);
    return CallOn(frame, ObjectIn(target), kind, std::move(put));
}

CVariant CMemberExpr::CallOn(TFrame& frame, CDispatch& dispatch, uint32_t kind, std::optional<CVariant> put) const {
    CArgs values(args.size() + (put ? 1 : 0));
    EvalArgs(args, frame, values);
    if (put)
        values[args.size()].value = std::move(*put);
    if (CInstance* instance = AsInstance(&dispatch)) {
        const int member = MemberOf(*instance->Class());
        if (member < 0)
            ThrowError(438);
        return frame.rt.CallMember(*instance, member, kind, values, &frame);
    }
    // The id of a name stays for the object's life; an object that is still alive is not at the address of
    // another.
    if (&dispatch != m_idObject || m_idOwner.expired()) {
        m_id = frame.rt.IdOfName(dispatch, name);
        m_idObject = &dispatch;
        m_idOwner = dispatch.weak_from_this();
    }
    return frame.rt.CallObject(dispatch, m_id, kind, values);
}

int CMemberExpr::MemberOf(const TClass& cls) const {
    if (m_cachedClass != &cls) {
        const int member = cls.Find(name);
        if (member < 0)
            return -1;
        m_cachedClass = &cls;
        m_cachedMember = member;
    }
    return m_cachedMember;
}

CVariant CMemberExpr::Eval(TFrame& frame) const {
    return Call(frame, kInvokeGet | kInvokeMethod, std::nullopt, false);
}

CVariant* CMemberExpr::Ref(TFrame&) const {
    return nullptr;
}

CVariant* CMemberExpr::FieldRef(TFrame& frame, CVariant& holder) const {
    if (hasParens || !args.empty())
        return nullptr;
    holder = object->Eval(frame);
    return FieldIn(frame, holder);
}

CVariant CMemberExpr::EvalIn(TFrame& frame, const CVariant& target) const {
    return CallOn(frame, ObjectIn(target), kInvokeGet | kInvokeMethod, std::nullopt);
}

CVariant* CMemberExpr::FieldIn(TFrame& frame, const CVariant& target) const {
    CInstance* instance = target.IsObject() ? AsInstance(target.ObjectPtr()) : nullptr;
    if (!instance)
        return nullptr;
    const TClass& cls = *instance->Class();
    const int index = MemberOf(cls);
    if (index < 0)
        return nullptr;
    const TMember& member = cls.members[static_cast<size_t>(index)];
    if (member.kind != TMember::Field || !member.ReachedFrom(cls, &frame))
        return nullptr;
    return &instance->fields[static_cast<size_t>(member.field)];
}

void CMemberExpr::Assign(TFrame& frame, CVariant value, bool isSet) const {
    Call(frame, isSet ? kInvokePutRef : kInvokePut, std::move(value), isSet);
}

CVariant CIndexExpr::Eval(TFrame& frame) const {
    const CVariant value = target->Eval(frame);
    CArgs values(args.size());
    EvalArgs(args, frame, values);
    return IndexValue(frame, value, values);
}

namespace {

// `a(i)(j) = v` and `o.a(i)(j) = v`: stores into the array that an element of the array variable holds, as deep
// as the indexes go; elementOf finds the element at the first indexes. Every index is evaluated first, left to
// right, so that no code runs while a place inside an array is held; past an object the chain goes on in the
// value that the object gives.
template <typename ElementOf>
void AssignInArray(TFrame& frame, const std::vector<PExpr>& firstArgs, ElementOf elementOf,
                   std::span<const CIndexExpr* const> levels, CVariant value, bool isSet) {
    const std::vector<int32_t> first = EvalIndexes(firstArgs, frame);
    std::vector<std::vector<CVariant>> indexes;
    for (const CIndexExpr* level : levels) {
        std::vector<CVariant>& values = indexes.emplace_back();
        for (const PExpr& index : level->args)
            values.push_back(index->Eval(frame));
    }
    CVariant* place = elementOf(std::span<const int32_t>(first));
    if (!place)
        ThrowError(13);
    CVariant held;
    for (size_t level = 0; level < indexes.size(); ++level) {
        const bool last = level + 1 == indexes.size();
        CArgs values(indexes[level].size() + (last ? 1 : 0));
        for (size_t i = 0; i < indexes[level].size(); ++i)
            values[i].value = std::move(indexes[level][i]);
        if (last) {
            values[values.size() - 1].value = std::move(value);
            StoreIndexed(frame, *place, values, values[values.size() - 1].value, isSet);
            return;
        }
        if (place->IsArray()) {
            place = place->MutableArray().At(Indexes(values, values.size()).Span());
            if (!place)
                ThrowError(9);
            continue;
        }
        held = IndexValue(frame, CVariant(*place), values);
        place = &held;
    }
}

} // namespace

void CIndexExpr::Assign(TFrame& frame, CVariant value, bool isSet) const {
    std::vector<const CIndexExpr*> levels{this};
    const CExpr* root = target.get();
    while (const auto* inner = dynamic_cast<const CIndexExpr*>(root)) {
        levels.push_back(inner);
        root = inner->target.get();
    }
    std::reverse(levels.begin(), levels.end());
    if (const auto* array = dynamic_cast<const CNameExpr*>(root); array && array->NamesArrayElement(frame)) {
        AssignInArray(
            frame, array->args, [&](std::span<const int32_t> at) { return array->ElementAt(frame, at); }, levels,
            std::move(value), isSet);
        return;
    }
    // The object of `o.a(i)(j) = v` is read once, as reading it may run code; the array in a variable of a script
    // object's class is stored into.
    const auto* member = dynamic_cast<const CMemberExpr*>(root);
    if (member && member->args.empty())
        member = nullptr;
    CVariant holder = member ? member->object->Eval(frame) : CVariant();
    if (CVariant* field = member ? member->FieldIn(frame, holder) : nullptr; field && field->IsArray()) {
        AssignInArray(
            frame, member->args, [&](std::span<const int32_t> at) { return ElementOfArrayIn(field, at); }, levels,
            std::move(value), isSet);
        return;
    }
    // Any other value is indexed level by level and the last level stores into it: an object through its default
    // member, an array that a call gave as the copy that it is, so that nothing else changes.
    CVariant place = member ? member->EvalIn(frame, holder) : root->Eval(frame);
    for (size_t level = 0; level + 1 < levels.size(); ++level) {
        CArgs values(levels[level]->args.size());
        EvalArgs(levels[level]->args, frame, values);
        place = IndexValue(frame, place, values);
    }
    CArgs values(args.size() + 1);
    EvalArgs(args, frame, values);
    values[args.size()].value = std::move(value);
    StoreIndexed(frame, place, values, values[args.size()].value, isSet);
}

CVariant CMe::Eval(TFrame& frame) const {
    if (!frame.me)
        return CVariant(frame.rt.GlobalScope());
    return CVariant(frame.me->shared_from_this());
}

// The built-in classes come first: a script's own class of the same name does not replace them.
CVariant CNew::Eval(TFrame& frame) const {
    if (auto object = NewBuiltinObject(m_name))
        return CVariant(std::move(object));
    if (const auto cls = frame.rt.FindClass(m_name))
        return CVariant(std::static_pointer_cast<CDispatch>(frame.rt.NewInstance(cls)));
    // Under Option Explicit an unknown class is an undeclared name.
    ThrowError(frame.proc && frame.proc->optionExplicit ? 500 : 506);
}

namespace {

bool IsSmallInteger(EVarType type) {
    return type == EVarType::Integer || type == EVarType::Long;
}

// Integer or Long operands of an operator that has an integer form: the common cases of loops and counters,
// without the general rules.
[[gnu::always_inline]] inline CVariant IntegerResult(EBinary op, const CVariant& a, const CVariant& b) {
    const int64_t x = a.LongValue(), y = b.LongValue();
    const bool longs = a.Type() == EVarType::Long || b.Type() == EVarType::Long;
    auto integer = [&](int64_t r) __attribute__((always_inline)) {
        if (!longs && r >= -32768 && r <= 32767)
            return CVariant(static_cast<int16_t>(r));
        if (r >= INT32_MIN && r <= INT32_MAX)
            return CVariant(static_cast<int32_t>(r));
        return CVariant(static_cast<double>(r));
    };
    switch (op) {
    case EBinary::Add:
        return integer(x + y);
    case EBinary::Subtract:
        return integer(x - y);
    case EBinary::Multiply:
        return integer(x * y);
    case EBinary::Mod:
        if (y == 0)
            ThrowError(11);
        return integer(x % y);
    case EBinary::IntDivide:
        if (y == 0)
            ThrowError(11);
        return integer(x / y);
    case EBinary::Equal:
        return CVariant(x == y);
    case EBinary::NotEqual:
        return CVariant(x != y);
    case EBinary::Less:
        return CVariant(x < y);
    case EBinary::Greater:
        return CVariant(x > y);
    case EBinary::LessEqual:
        return CVariant(x <= y);
    default:
        return CVariant(x >= y);
    }
}

} // namespace

bool HasIntegerForm(EBinary op) {
    switch (op) {
    case EBinary::Add:
    case EBinary::Subtract:
    case EBinary::Multiply:
    case EBinary::Mod:
    case EBinary::IntDivide:
    case EBinary::Equal:
    case EBinary::NotEqual:
    case EBinary::Less:
    case EBinary::Greater:
    case EBinary::LessEqual:
    case EBinary::GreaterEqual:
        return true;
    default:
        return false;
    }
}

// Operands that can be read where they stand are not copied, unless one is an object, whose default value runs
// code that could change the other; the rest are evaluated in order, left first.
CVariant CBinary::Eval(TFrame& frame) const {
    if (m_inPlace == EInPlace::Direct) {
        const CVariant* left = m_directLeft.Read(frame);
        const CVariant* right = m_directRight.Read(frame);
        if (left && right) {
            if (m_integerForm && IsSmallInteger(left->Type()) && IsSmallInteger(right->Type()))
                return IntegerResult(m_op, *left, *right);
            if (!left->IsObject() && !right->IsObject())
                return Combine(*left, *right);
        }
    }
    return EvalPeeked(frame);
}

const CVariant* CBinary::TOperand::ReadElement(const TFrame& frame, const CVariant& value) const {
    CSafeArray* array = value.ArrayPtr();
    if (!array || array->Dimensions() != 1)
        return nullptr;
    const CVariant* index = indexLiteral ? indexLiteral : frame.cells[indexSlot];
    if (!index || !IsSmallInteger(index->Type()))
        return nullptr;
    const CSafeArray::TBound& bound = array->Bounds()[0];
    const int64_t at = int64_t{index->LongValue()} - bound.lower;
    if (at < 0 || at >= bound.count)
        return nullptr;
    return &array->Elements()[static_cast<size_t>(at)];
}

std::optional<CBinary::TOperand> CBinary::Direct(const CExpr& expr) {
    if (const auto* literal = dynamic_cast<const CLiteral*>(&expr))
        return TOperand{&literal->Value(), -1};
    const auto* name = dynamic_cast<const CNameExpr*>(&expr);
    if (!name)
        return std::nullopt;
    if (name->shape == CNameExpr::EShape::Local)
        return TOperand{nullptr, name->ref.index};
    if (name->shape == CNameExpr::EShape::LocalElement) {
        const auto index = Direct(*name->args[0]);
        if (index && !index->indexLiteral && index->indexSlot < 0)
            return TOperand{nullptr, name->ref.index, index->literal, index->slot};
    }
    return std::nullopt;
}

CVariant CBinary::EvalPeeked(TFrame& frame) const {
    if (m_inPlace == EInPlace::Unknown) {
        const auto left = Direct(*m_left), right = Direct(*m_right);
        if (left && right) {
            m_directLeft = *left;
            m_directRight = *right;
            m_inPlace = EInPlace::Direct;
        } else {
            m_inPlace = m_left->CanPeek() && m_right->CanPeek() ? EInPlace::Yes : EInPlace::No;
        }
    }
    if (m_inPlace != EInPlace::No) {
        const CVariant* left = m_left->Peek(frame);
        const CVariant* right = left ? m_right->Peek(frame) : nullptr;
        if (right && m_integerForm && IsSmallInteger(left->Type()) && IsSmallInteger(right->Type()))
            return IntegerResult(m_op, *left, *right);
        if (right && !left->IsObject() && !right->IsObject())
            return Combine(*left, *right);
    }
    const CVariant a = m_left->Eval(frame);
    const CVariant b = m_right->Eval(frame);
    return Combine(a, b);
}

CVariant CBinary::Combine(const CVariant& a, const CVariant& b) const {
    if (m_integerForm && IsSmallInteger(a.Type()) && IsSmallInteger(b.Type()))
        return IntegerResult(m_op, a, b);
    switch (m_op) {
    case EBinary::Add:
        return Arith(EArith::Add, a, b);
    case EBinary::Subtract:
        return Arith(EArith::Subtract, a, b);
    case EBinary::Multiply:
        return Arith(EArith::Multiply, a, b);
    case EBinary::Divide:
        return Divide(a, b);
    case EBinary::IntDivide:
        return IntDivide(a, b);
    case EBinary::Mod:
        return Modulo(a, b);
    case EBinary::Power:
        return Power(a, b);
    case EBinary::Concat:
        return Concat(a, b);
    case EBinary::And:
        return Logic(ELogic::And, a, b);
    case EBinary::Or:
        return Logic(ELogic::Or, a, b);
    case EBinary::Xor:
        return Logic(ELogic::Xor, a, b);
    case EBinary::Eqv:
        return Logic(ELogic::Eqv, a, b);
    case EBinary::Imp:
        return Logic(ELogic::Imp, a, b);
    case EBinary::Is:
        if (!a.IsObject() || !b.IsObject())
            ThrowError(424);
        return CVariant(a.ObjectValue() == b.ObjectValue());
    default: {
        const int order = Compare(a, b, m_hints);
        if (order == kCompareNull)
            return CVariant::Null();
        switch (m_op) {
        case EBinary::Equal:
            return CVariant(order == 0);
        case EBinary::NotEqual:
            return CVariant(order != 0);
        case EBinary::Less:
            return CVariant(order < 0);
        case EBinary::Greater:
            return CVariant(order > 0);
        case EBinary::LessEqual:
            return CVariant(order <= 0);
        default:
            return CVariant(order >= 0);
        }
    }
    }
}

CVariant CUnary::Eval(TFrame& frame) const {
    const CVariant value = m_operand->Eval(frame);
    return m_not ? Not(value) : Negate(value);
}

EFlow CAssign::Exec(TFrame& frame) const {
    if (m_slot == -2) {
        const auto* name = dynamic_cast<const CNameExpr*>(target.get());
        m_slot = name && !isSet && name->shape == CNameExpr::EShape::Local ? name->ref.index : -1;
    }
    if (m_slot >= 0) {
        CVariant result = value->Eval(frame);
        // A plain value into a local that exists: the common statement, without the general rules.
        if (CVariant* cell = frame.cells[m_slot];
            cell && !result.IsObject() && !result.IsArray() && !HoldsFixedArray(*cell)) {
            *cell = std::move(result);
            return EFlow::Normal;
        }
        target->Assign(frame, std::move(result), isSet);
        return EFlow::Normal;
    }
    target->Assign(frame, value->Eval(frame), isSet);
    return EFlow::Normal;
}

// The text read first is added to by the general rules where the piece is no text, or changed the variable.
EFlow CAddAssign::Exec(TFrame& frame) const {
    const CExpr& target = *m_assign->target;
    if (m_slot == -2) {
        const auto& name = static_cast<const CNameExpr&>(target);
        m_slot = name.shape == CNameExpr::EShape::Local ? name.ref.index : -1;
    }
    const CVariant* storage = m_slot >= 0 ? frame.cells[m_slot] : target.Ref(frame);
    if (!storage || !storage->IsString() || storage->HasOddByte())
        return m_assign->Exec(frame);
    AddText(frame, *storage);
    return EFlow::Normal;
}

void CAddAssign::AddText(TFrame& frame, const CVariant& text) const {
    const CExpr& target = *m_assign->target;
    CVariant before = text;
    const CVariant piece = m_sum.Right().Eval(frame);
    CVariant* storage = target.Ref(frame);
    if (!piece.IsString() || piece.HasOddByte() || !storage || !storage->IsString() ||
        &storage->StringValue() != &before.StringValue()) {
        target.Assign(frame, Arith(EArith::Add, before, piece), false);
        return;
    }
    before = CVariant();
    if (storage->StringValue().size() + piece.StringValue().size() > kMaxStringLength)
        ThrowError(14);
    storage->MutableString() += piece.StringValue();
}

namespace {

// Whether a piece joins a string as its text alone: Null adds nothing, and objects, arrays and odd bytes take
// the general rules.
bool JoinsAsText(const CVariant& piece) {
    return !piece.IsObject() && !piece.IsArray() && !piece.HasOddByte() && piece.Type() != EVarType::Error;
}

// Appends the text of a piece that JoinsAsText; numbers of the integer types without a string of their own.
void AppendText(std::u16string& text, const CVariant& piece) {
    switch (piece.Type()) {
    case EVarType::String:
        text += piece.StringValue();
        return;
    case EVarType::Null:
    case EVarType::Empty:
        return;
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long: {
        char16_t buffer[24];
        text.append(IntegerDigits(piece.LongValue(), buffer));
        return;
    }
    default:
        text += piece.ToString();
    }
}

} // namespace

// Appends pieces that are read where they stand (literals, plain locals: reading them runs nothing) to the
// text in `storage` in place; false, with nothing done, where that does not hold.
bool CAppend::AppendInPlace(TFrame& frame, CVariant& storage) const {
    if (!storage.IsString() || storage.HasOddByte())
        return false;
    if (m_inPlace == EInPlace::Unknown)
        m_inPlace = std::all_of(pieces.begin(), pieces.end(), [](const PExpr& p) { return p->CanPeek(); })
                        ? EInPlace::Yes
                        : EInPlace::No;
    if (m_inPlace == EInPlace::No)
        return false;
    std::array<const CVariant*, 8> peeked{};
    const size_t count = pieces.size();
    if (count > peeked.size())
        return false;
    for (size_t i = 0; i < count; ++i) {
        peeked[i] = pieces[i]->Peek(frame);
        if (!peeked[i] || peeked[i] == &storage || !JoinsAsText(*peeked[i]))
            return false;
    }
    size_t size = storage.StringValue().size();
    for (size_t i = 0; i < count; ++i)
        size += peeked[i]->IsString() ? peeked[i]->StringValue().size() : 0;
    if (size > kMaxStringLength)
        ThrowError(14);
    std::u16string& text = storage.MutableString();
    for (size_t i = 0; i < count; ++i)
        AppendText(text, *peeked[i]);
    if (text.size() > kMaxStringLength)
        ThrowError(14);
    return true;
}

// The variable is read before the pieces, as the language evaluates `s & a & b`; a piece that changes it
// (a function that writes the global) leaves the joined text built from the value read first.
EFlow CAppend::Exec(TFrame& frame) const {
    if (m_member) {
        // The object is read again after the pieces, as the assignment reads it; the holder keeps the one read
        // first alive until then.
        CVariant holder;
        AppendTo(frame, [&] { return m_member->FieldRef(frame, holder); });
        return EFlow::Normal;
    }
    // An array element, `a(i) = a(i) & x`, is appended in place only when reading the pieces runs nothing;
    // otherwise it is read, joined and stored as the assignment does.
    const auto* element = static_cast<const CNameExpr*>(target.get());
    if (!element->args.empty()) {
        if (m_inPlace == EInPlace::Unknown)
            m_inPlace = std::all_of(pieces.begin(), pieces.end(), [](const PExpr& p) { return p->CanPeek(); })
                            ? EInPlace::Yes
                            : EInPlace::No;
        CVariant* storage = m_inPlace == EInPlace::Yes ? element->ElementRef(frame) : nullptr;
        if (storage && AppendInPlace(frame, *storage))
            return EFlow::Normal;
        CArgs values(pieces.size());
        CVariant left = target->Eval(frame);
        bool asText = left.IsString() && !left.HasOddByte();
        for (size_t i = 0; i < pieces.size(); ++i) {
            values[i].value = pieces[i]->Eval(frame);
            asText = asText && JoinsAsText(values[i].value);
        }
        // The element is written in place while it still holds the text that was read.
        CVariant* slot = asText ? element->ElementSlot(frame) : nullptr;
        if (!slot || !slot->IsString() || &slot->StringValue() != &left.StringValue()) {
            Join(frame, std::move(left), values);
            return EFlow::Normal;
        }
        left = CVariant();
        AppendValues(*slot, values);
        return EFlow::Normal;
    }
    AppendTo(frame, [&] { return target->Ref(frame); });
    return EFlow::Normal;
}

template <typename F>
void CAppend::AppendTo(TFrame& frame, F&& locate) const {
    CVariant* storage = locate();
    if (storage && m_inPlace != EInPlace::No && AppendInPlace(frame, *storage))
        return;
    CArgs values(pieces.size());
    if (!storage || !storage->IsString() || storage->HasOddByte()) {
        CVariant left = target->Eval(frame);
        for (size_t i = 0; i < pieces.size(); ++i)
            values[i].value = pieces[i]->Eval(frame);
        Join(frame, std::move(left), values);
        return;
    }
    // A share of the text read keeps it whole should a piece change the variable.
    CVariant before = *storage;
    bool asText = true;
    for (size_t i = 0; i < pieces.size(); ++i) {
        values[i].value = pieces[i]->Eval(frame);
        asText = asText && JoinsAsText(values[i].value);
    }
    storage = locate();
    if (!asText || !storage || !storage->IsString() || &storage->StringValue() != &before.StringValue()) {
        // Something changed the variable, or a piece needs the general rules: join from what was read.
        Join(frame, std::move(before), values);
        return;
    }
    before = CVariant();
    AppendValues(*storage, values);
}

void CAppend::AppendValues(CVariant& storage, const CArgs& values) const {
    size_t size = storage.StringValue().size();
    for (size_t i = 0; i < pieces.size(); ++i)
        size += values[i].value.IsString() ? values[i].value.StringValue().size() : 0;
    if (size > kMaxStringLength)
        ThrowError(14);
    std::u16string& text = storage.MutableString();
    for (size_t i = 0; i < pieces.size(); ++i)
        AppendText(text, values[i].value);
    if (text.size() > kMaxStringLength)
        ThrowError(14);
}

void CAppend::Join(TFrame& frame, CVariant left, CArgs& values) const {
    for (size_t i = 0; i < pieces.size(); ++i)
        left = Concat(left, values[i].value);
    target->Assign(frame, std::move(left), false);
}

namespace {

bool Condition(const CVariant& value) {
    if (value.IsNull())
        return false;
    if (value.Type() == EVarType::Boolean)
        return value.BoolValue();
    return value.ToBool();
}

} // namespace

bool CExpr::Test(TFrame& frame) const {
    return Condition(Eval(frame));
}

// A comparison of two Integers or Longs read in place answers without making a value.
bool CBinary::Test(TFrame& frame) const {
    if (m_inPlace == EInPlace::Direct && m_integerForm && m_op >= EBinary::Equal && m_op <= EBinary::GreaterEqual) {
        const CVariant* left = m_directLeft.Read(frame);
        const CVariant* right = m_directRight.Read(frame);
        if (left && right && IsSmallInteger(left->Type()) && IsSmallInteger(right->Type())) {
            const int32_t x = left->LongValue(), y = right->LongValue();
            switch (m_op) {
            case EBinary::Equal:
                return x == y;
            case EBinary::NotEqual:
                return x != y;
            case EBinary::Less:
                return x < y;
            case EBinary::Greater:
                return x > y;
            case EBinary::LessEqual:
                return x <= y;
            default:
                return x >= y;
            }
        }
    }
    return Condition(Eval(frame));
}

namespace {

// Evaluates a statement's head. Under On Error Resume Next an error there is noted and the statement goes
// on with its body, as the language resumes at the next statement: the answer is then false.
template <typename F>
bool Head(TFrame& frame, const CStmt& statement, F&& evaluate) {
    try {
        evaluate();
        return true;
    } catch (CScriptError& error) {
        if (!frame.resumeNext)
            throw;
        if (error.line < 0) {
            error.line = statement.line;
            error.column = statement.column;
        }
        frame.rt.SetErr(error);
        return false;
    }
}

} // namespace

EFlow CIf::Exec(TFrame& frame) const {
    for (size_t i = 0; i < conditions.size(); ++i) {
        bool holds = true;
        Head(frame, *this, [&] { holds = conditions[i]->Test(frame); });
        if (holds)
            return ExecBlock(blocks[i], frame);
    }
    if (blocks.size() > conditions.size())
        return ExecBlock(blocks.back(), frame);
    return EFlow::Normal;
}

// An error in the subject goes on after End Select, no case taken, Case Else included; one in a case's
// value goes on with that case.
EFlow CSelect::Exec(TFrame& frame) const {
    CVariant value;
    if (!Head(frame, *this, [&] { value = subject->Eval(frame); }))
        return EFlow::Normal;
    for (size_t i = 0; i < cases.size(); ++i)
        for (const PExpr& candidate : cases[i]) {
            TCompareHints hints;
            hints.rightLiteral = candidate->IsLiteral();
            bool matches = true;
            Head(frame, *this, [&] { matches = Compare(value, candidate->Eval(frame), hints) == 0; });
            if (matches)
                return ExecBlock(blocks[i], frame);
        }
    if (otherwise)
        return ExecBlock(*otherwise, frame);
    return EFlow::Normal;
}

namespace {

// How a loop's body ended, as seen from the loop: whether to go on, and what to pass outward.
bool LeavesLoop(EFlow flow, EFlow own, EFlow& passOn) {
    if (flow == EFlow::Normal)
        return false;
    passOn = flow == own ? EFlow::Normal : flow;
    return true;
}

} // namespace

namespace {

// A loop whose head failed under On Error Resume Next: its body runs once, and the loop ends.
EFlow OnceThrough(const TBlock& body, TFrame& frame) {
    EFlow passOn = EFlow::Normal;
    LeavesLoop(ExecBlock(body, frame), EFlow::ExitFor, passOn);
    return passOn;
}

} // namespace

EFlow CFor::Exec(TFrame& frame) const {
    CVariant start, end, stride;
    if (!Head(frame, *this, [&] {
            if (!counter->Ref(frame))
                ThrowError(92);
            start = from->Eval(frame);
            end = to->Eval(frame);
            stride = step ? step->Eval(frame) : CVariant(int16_t{1});
            if (start.IsNull() || end.IsNull() || stride.IsNull())
                ThrowError(94);
        })) {
        // The body runs once; its Next then finds a loop that never began.
        const EFlow flow = ExecBlock(body, frame);
        if (flow == EFlow::Normal)
            Head(frame, *this, [] { ThrowError(92); });
        return flow == EFlow::ExitFor ? EFlow::Normal : flow;
    }
    EFlow passOn = EFlow::Normal;
    if (IsSmallInteger(start.Type()) && IsSmallInteger(end.Type()) && IsSmallInteger(stride.Type())) {
        const bool longs =
            start.Type() == EVarType::Long || end.Type() == EVarType::Long || stride.Type() == EVarType::Long;
        const int64_t last = end.LongValue(), by = stride.LongValue();
        int64_t i = start.LongValue();
        while (by >= 0 ? i <= last : i >= last) {
            CVariant* slot = counter->Ref(frame);
            *slot = longs || i < -32768 || i > 32767 ? CVariant(static_cast<int32_t>(i))
                                                     : CVariant(static_cast<int16_t>(i));
            if (LeavesLoop(ExecBlock(body, frame), EFlow::ExitFor, passOn))
                return passOn;
            frame.rt.Poll();
            slot = counter->Ref(frame);
            const CVariant& now = *slot;
            i = (IsSmallInteger(now.Type()) ? now.LongValue() : now.ToLong()) + by;
            if (i > INT32_MAX || i < INT32_MIN)
                ThrowError(6);
        }
        // The counter keeps the value that ended the loop.
        *counter->Ref(frame) =
            longs || i < -32768 || i > 32767 ? CVariant(static_cast<int32_t>(i)) : CVariant(static_cast<int16_t>(i));
        return EFlow::Normal;
    }
    const double last = end.ToDouble(), by = stride.ToDouble();
    CVariant value = Arith(EArith::Add, start, CVariant(int16_t{0}));
    const CVariant increment = Arith(EArith::Add, stride, CVariant(int16_t{0}));
    for (;;) {
        const double now = value.ToDouble();
        if (by >= 0 ? now > last : now < last)
            break;
        *counter->Ref(frame) = value;
        if (LeavesLoop(ExecBlock(body, frame), EFlow::ExitFor, passOn))
            return passOn;
        frame.rt.Poll();
        value = Arith(EArith::Add, *counter->Ref(frame), increment);
    }
    *counter->Ref(frame) = value;
    return EFlow::Normal;
}

EFlow CForEach::Exec(TFrame& frame) const {
    CVariant source;
    std::shared_ptr<CEnumerator> enumerator;
    if (!Head(frame, *this, [&] {
            source = collection->Eval(frame);
            if (source.IsArray())
                return;
            if (!source.IsObject() || !source.ObjectValue())
                ThrowError(source.IsObject() ? 424 : 451);
            enumerator = source.ObjectValue()->NewEnum();
            if (!enumerator)
                ThrowError(451);
        }))
        return OnceThrough(body, frame);
    EFlow passOn = EFlow::Normal;
    // A loop that runs to its end leaves its variable Empty; Exit For leaves it as it was.
    auto Finished = [&] {
        if (CVariant* slot = element->Ref(frame))
            *slot = CVariant();
    };
    auto visit = [&](const CVariant& value) {
        CVariant* slot = element->Ref(frame);
        if (!slot)
            ThrowError(92);
        *slot = value;
        if (LeavesLoop(ExecBlock(body, frame), EFlow::ExitFor, passOn))
            return false;
        frame.rt.Poll();
        return true;
    };
    if (source.IsArray()) {
        const auto array = source.ArrayValue(); // a snapshot: the body may change the variable
        for (const CVariant& value : array->Elements())
            if (!visit(value))
                return passOn;
        Finished();
        return EFlow::Normal;
    }
    CVariant value;
    while (enumerator->Next(value)) {
        if (!visit(value))
            return passOn;
        value = CVariant();
    }
    Finished();
    return EFlow::Normal;
}

EFlow CDo::Exec(TFrame& frame) const {
    EFlow passOn = EFlow::Normal;
    // An error in the condition goes on with the statement that follows it: the body when the test comes
    // first, what follows the loop when it comes last.
    auto holds = [&] {
        bool value = !until;
        if (!Head(frame, *this, [&] { value = condition->Test(frame); }))
            return !testAtEnd;
        return until ? !value : value;
    };
    for (;;) {
        if (condition && !testAtEnd && !holds())
            break;
        if (LeavesLoop(ExecBlock(body, frame), EFlow::ExitDo, passOn))
            return passOn;
        frame.rt.Poll();
        if (condition && testAtEnd && !holds())
            break;
    }
    return EFlow::Normal;
}

EFlow CReDim::Exec(TFrame& frame) const {
    for (const TItem& item : items) {
        CVariant* storage = item.target->Ref(frame);
        if (!storage)
            ThrowError(13);
        // A fixed array is refused before its new bounds are read.
        if (const CSafeArray* array = storage->ArrayPtr(); array && (array->IsFixed() || array->Locks()))
            ThrowError(10);
        std::vector<CSafeArray::TBound> bounds;
        for (const PExpr& bound : item.bounds) {
            const int32_t upper = bound->Eval(frame).ToLong();
            if (upper < -1)
                ThrowError(9);
            bounds.push_back({0, upper + 1});
        }
        if (storage->IsArray()) {
            CSafeArray& array = storage->MutableArray();
            if (array.IsFixed() || array.Locks())
                ThrowError(10);
            if (!preserve || array.Dimensions() == 0) {
                *storage = CVariant(std::make_shared<CSafeArray>(std::move(bounds)));
                continue;
            }
            if (!array.Resize(std::move(bounds), true))
                ThrowError(9);
            continue;
        }
        *storage = CVariant(std::make_shared<CSafeArray>(std::move(bounds)));
    }
    return EFlow::Normal;
}

EFlow CDimArrays::Exec(TFrame& frame) const {
    for (const TItem& item : items) {
        CVariant* storage = item.target->Ref(frame);
        // A Dim that runs again, in a loop, keeps the array it made.
        if (!storage || storage->IsArray())
            continue;
        std::vector<CSafeArray::TBound> bounds;
        for (const int32_t upper : item.bounds) {
            if (upper < -1)
                ThrowError(9);
            bounds.push_back({0, upper + 1});
        }
        auto array = std::make_shared<CSafeArray>(std::move(bounds));
        array->SetFixed(!item.bounds.empty());
        *storage = CVariant(std::move(array));
    }
    return EFlow::Normal;
}

EFlow CErase::Exec(TFrame& frame) const {
    for (const PExpr& target : targets) {
        CVariant* storage = target->Ref(frame);
        if (!storage || !storage->IsArray())
            ThrowError(13);
        CSafeArray& array = storage->MutableArray();
        if (array.IsFixed()) {
            for (CVariant& element : array.Elements())
                element = CVariant();
        } else {
            *storage = CVariant(std::make_shared<CSafeArray>());
        }
    }
    return EFlow::Normal;
}

EFlow COnError::Exec(TFrame& frame) const {
    frame.resumeNext = m_resumeNext;
    frame.rt.err = {};
    return EFlow::Normal;
}

EFlow CWith::Exec(TFrame& frame) const {
    Head(frame, *this, [&] {
        CVariant value = object->Eval(frame);
        if (!value.IsObject())
            ThrowError(424);
        *frame.cells[slot] = std::move(value);
    });
    const EFlow flow = ExecBlock(body, frame);
    *frame.cells[slot] = CVariant();
    return flow;
}
