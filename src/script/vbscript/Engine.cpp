#include "script/vbscript/Engine.h"

#include "platform/StopSignal.h"
#include "script/vbscript/Builtins.h"
#include "script/vbscript/Interp.h"

#include <pthread.h>

#include <thread>

namespace {

constexpr std::u16string_view kCompileSource = kCompileErrorSource;
constexpr std::u16string_view kRuntimeSource = kRuntimeErrorSource;

const char* ThreadStackLimit();

std::u16string LineOf(std::u16string_view text, int line) {
    size_t start = 0;
    for (int i = 0; i < line && start != std::u16string_view::npos; ++i) {
        const size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            return {};
        start = end + (text.substr(end, 2) == u"\r\n" ? 2 : 1);
    }
    const size_t end = text.find_first_of(u"\r\n", start);
    return std::u16string(text.substr(start, end == std::u16string_view::npos ? end : end - start));
}

// The cells of text run by Eval or Execute: the caller's slots, then the locals that such text declared in
// the caller's procedure call, then its own.
struct TChunkCells {
    std::vector<CVariant> storage;
    std::vector<CVariant*> cells;

    TChunkCells(const TChunk& chunk, const TFrame* caller)
        : storage(static_cast<size_t>(chunk.code.slotCount)), cells(storage.size()) {
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = i < static_cast<size_t>(chunk.callerSlots) && caller ? caller->cells[i] : &storage[i];
        if (chunk.code.dynamicSlots.empty())
            return;
        TFrame& owner = *caller->owner;
        if (!owner.dynamic)
            owner.dynamic = std::make_unique<TDynamicLocals>();
        for (const auto& [slot, name] : chunk.code.dynamicSlots)
            cells[static_cast<size_t>(slot)] = &owner.dynamic->Get(name);
    }
};

} // namespace

CVariant CRuntime::EvalText(std::u16string_view text, TFrame& frame) {
    const auto chunk = CompileExpression(*this, text, &frame);
    TChunkCells cells(*chunk, &frame);
    TFrame inner{*this, cells.cells.data(), frame.me, &chunk->code, false};
    inner.owner = frame.owner;
    return chunk->expression->Eval(inner);
}

void CRuntime::RunChunk(const TChunk& chunk, const TFrame* caller) {
    TChunkCells cells(chunk, caller);
    TFrame frame{*this, cells.cells.data(), caller ? caller->me : nullptr, &chunk.code, false};
    frame.owner = caller ? caller->owner : nullptr;
    ExecBlock(chunk.code.body, frame);
}

struct CScriptEngine::TImpl {
    std::shared_ptr<CRuntime> rt;
    TScriptError error;
    std::function<void(const TScriptError&)> handler;
    std::vector<std::pair<int, std::u16string>> texts; // first line and text of each Parse

    explicit TImpl(TScriptLimits limits) : rt(std::make_shared<CRuntime>(limits)) { rt->errObject = NewErrObject(rt); }

    ~TImpl() {
        // Objects of script classes end while the script can still run their Terminate.
        for (TGlobal& global : rt->globals)
            global.value = CVariant();
        rt->items.clear();
    }

    std::u16string SourceLine(int line) const {
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            if (line >= it->first) {
                std::u16string text = LineOf(it->second, line - it->first);
                if (!text.empty() || it + 1 == texts.rend())
                    return text;
            }
        return {};
    }

    bool Report(const CScriptError& thrown, bool compile) {
        error = {};
        error.number = std::max(thrown.number, 0);
        error.code = thrown.code ? thrown.code : hr::Script(thrown.number);
        error.description = thrown.description;
        error.source =
            !thrown.source.empty() ? thrown.source : std::u16string(compile ? kCompileSource : kRuntimeSource);
        error.line = std::max(thrown.line, 0);
        error.column = thrown.column;
        error.lineText = SourceLine(error.line);
        if (handler)
            handler(error);
        return false;
    }

    bool ReportInterrupt() {
        error = {};
        error.code = kScriptInterrupted;
        error.description = u"The script was stopped";
        error.source = std::u16string(kRuntimeSource);
        if (handler)
            handler(error);
        return false;
    }

    // Runs `work` as the script's turn: with the stop signal of this thread, bounded recursion, and
    // every failure turned into the error record.
    template <typename Work>
    bool Guarded(Work work) {
        // A host object may call back into the engine while its script runs, on the same thread.
        if (rt->running && owner == std::this_thread::get_id())
            return Nested(work);
        if (rt->running.exchange(true)) {
            CScriptError busy(17);
            return Report(busy, false);
        }
        owner = std::this_thread::get_id();
        const CLocaleScope locale(rt->locale);
        rt->stop = &CurrentStop();
        rt->stackLimit = ThreadStackLimit();
        rt->depth = 0;
        bool ok = false;
        try {
            work();
            error = {};
            ok = true;
        } catch (const CScriptError& thrown) {
            Report(thrown, false);
        } catch (const CInterrupted&) {
            ReportInterrupt();
        } catch (const std::bad_alloc&) {
            Report(CScriptError(7), false);
        }
        rt->interrupt = false;
        owner = {};
        rt->running = false;
        return ok;
    }

    template <typename Work>
    bool Nested(Work work) {
        try {
            work();
            return true;
        } catch (const CScriptError& thrown) {
            return Report(thrown, false);
        }
    }

    std::thread::id owner;
};

namespace {

const char* ThreadStackLimit() {
    thread_local const char* limit = [] {
        pthread_attr_t attr;
        void* base = nullptr;
        size_t size = 0;
        if (pthread_getattr_np(pthread_self(), &attr) != 0)
            return static_cast<const char*>(nullptr);
        pthread_attr_getstack(&attr, &base, &size);
        pthread_attr_destroy(&attr);
        // Leave room for what runs between two checks, and for the host below the script.
        const size_t margin = std::min<size_t>(size / 4, 512 * 1024);
        return static_cast<const char*>(base) + margin;
    }();
    return limit;
}

} // namespace

CScriptEngine::CScriptEngine() : CScriptEngine(TScriptLimits{}) {}

CScriptEngine::CScriptEngine(TScriptLimits limits) : m_impl(std::make_unique<TImpl>(limits)) {}

CScriptEngine::~CScriptEngine() = default;

void CScriptEngine::AddNamedItem(std::u16string_view name, std::shared_ptr<CDispatch> object, bool globalMembers) {
    m_impl->rt->items.push_back({std::u16string(name), std::move(object), globalMembers});
}

void CScriptEngine::RegisterProgId(std::u16string_view progId, TObjectFactory factory) {
    m_impl->rt->progIds[FoldName(progId)] = std::move(factory);
}

bool CScriptEngine::Parse(std::u16string_view text, int firstLine) {
    CRuntime& rt = *m_impl->rt;
    m_impl->texts.emplace_back(firstLine, std::u16string(text));
    try {
        rt.chunks.push_back(rt.Compile(text, firstLine, nullptr));
    } catch (const CScriptError& thrown) {
        return m_impl->Report(thrown, true);
    } catch (const std::bad_alloc&) {
        return m_impl->Report(CScriptError(1001), true);
    }
    m_impl->error = {};
    return true;
}

bool CScriptEngine::Parse(std::string_view utf8, int firstLine) {
    return Parse(std::u16string_view(Utf16(utf8)), firstLine);
}

bool CScriptEngine::Run() {
    CRuntime& rt = *m_impl->rt;
    return m_impl->Guarded([&] {
        while (rt.firstUnrun < rt.chunks.size()) {
            const TChunk& chunk = *rt.chunks[rt.firstUnrun++];
            rt.RunChunk(chunk, nullptr);
        }
    });
}

bool CScriptEngine::Execute(std::u16string_view text, int firstLine) {
    return Parse(text, firstLine) && Run();
}

bool CScriptEngine::Execute(std::string_view utf8, int firstLine) {
    return Parse(utf8, firstLine) && Run();
}

bool CScriptEngine::Evaluate(std::u16string_view expression, CVariant& result) {
    CRuntime& rt = *m_impl->rt;
    std::unique_ptr<TChunk> chunk;
    try {
        chunk = CompileExpression(rt, expression, nullptr);
    } catch (const CScriptError& thrown) {
        return m_impl->Report(thrown, true);
    }
    return m_impl->Guarded([&] {
        TFrame frame{rt, nullptr, nullptr, &chunk->code, false};
        std::vector<CVariant> storage(static_cast<size_t>(chunk->code.slotCount));
        std::vector<CVariant*> cells;
        cells.reserve(storage.size());
        for (CVariant& slot : storage)
            cells.push_back(&slot);
        frame.cells = cells.data();
        result = chunk->expression->Eval(frame);
    });
}

bool CScriptEngine::Call(std::u16string_view name, std::span<CVariant> args, CVariant& result) {
    CRuntime& rt = *m_impl->rt;
    TGlobal* global = rt.FindGlobal(name);
    if (!global || !global->proc)
        return m_impl->Report(CScriptError(35), false);
    const PProc proc = global->proc;
    return m_impl->Guarded([&] {
        CArgs callArgs(args.size());
        for (size_t i = 0; i < args.size(); ++i)
            callArgs[i].ref = &args[i];
        result = rt.CallProc(*proc, nullptr, callArgs);
    });
}

bool CScriptEngine::HasProcedure(std::u16string_view name) const {
    const TGlobal* global = m_impl->rt->FindGlobal(name);
    return global && global->proc;
}

CVariant CScriptEngine::GlobalValue(std::u16string_view name) const {
    const TGlobal* global = m_impl->rt->FindGlobal(name);
    return global && !global->proc ? global->value : CVariant();
}

void CScriptEngine::Interrupt() {
    m_impl->rt->interrupt = true;
}

bool CScriptEngine::IsRunning() const {
    return m_impl->rt->running;
}

const TScriptError& CScriptEngine::Error() const {
    return m_impl->error;
}

void CScriptEngine::SetErrorHandler(std::function<void(const TScriptError&)> handler) {
    m_impl->handler = std::move(handler);
}
