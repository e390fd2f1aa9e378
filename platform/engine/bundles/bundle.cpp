/*
 * Serves assets out of a zip archive. The `Try` methods wrap loads that may raise, so that a
 * failure is logged and gives an empty result. The `Async` methods post the same work to the main
 * thread and hand back an operation that is completed later. References from one bundle to another
 * go through the finder.
 */
#include "engine/bundles/bundle.h"

#include "base/async/main_thread.h"
#include "base/format.h"
#include "engine/scene/system/engine_log.h"

namespace Engine {
namespace {

std::vector<std::string> PathsIn(const ZipReader& archive) {
    std::vector<std::string> paths;
    for (const ZipEntry& entry : archive.Entries()) {
        paths.push_back(entry.name);
    }
    return paths;
}

/// What `work` gives, or an empty result and a log line when it raises.
template <class Work>
std::invoke_result_t<Work> Attempt(std::string_view verb, std::string_view bundle, Work work) {
    try {
        return work();
    } catch (const std::exception& exception) {
        EngineLog::Error(Format("Cannot {0} the bundle {1:q}: {2}", verb, bundle, exception.what()));
        return {};
    }
}

// The caller and the posted work share the operation, so it lasts even if the caller drops it. The
// result is stored before `Complete` is called. Work given here catches its errors through
// `Attempt`; one that escaped would leave the operation incomplete.
template <class Work>
auto InNextFrame(Work work) {
    auto operation = std::make_shared<Bundle::Operation<std::invoke_result_t<Work>>>();
    MainThread::Post([operation, work = std::move(work)] {
        operation->result = work();
        operation->Complete();
    });
    return operation;
}

} // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::string& name, std::shared_ptr<SeekableInput> input,
                                     Finder finder) {
    return Attempt("open", name, [&] {
        return std::make_shared<Bundle>(name, ZipReader(std::move(input), name), std::move(finder));
    });
}

std::shared_ptr<Bundle::Opening> Bundle::OpenAsync(std::string name, std::shared_ptr<SeekableInput> input,
                                                   Finder finder) {
    // Captures copies, since the work may run after this call has returned.
    return InNextFrame([=] { return Open(name, input, finder); });
}

// The base is initialised before the members, so the paths are read before the archive is moved
// from.
Bundle::Bundle(const std::string& name, ZipReader archive, Finder finder)
    : AssetLibrary(name + ':', PathsIn(archive)), name_(name), archive_(std::move(archive)),
      finder_(std::move(finder)) {}

// Done here, while the archive and the finder still exist; the base's destructor runs after they
// are gone.
Bundle::~Bundle() {
    UnloadAll();
}

AssetRef<Object> Bundle::TryLoad(std::string_view name, const TypeInfo& type) {
    return Attempt("load from", name_, [&] { return Load(name, type); });
}

std::vector<AssetRef<Object>> Bundle::TryLoadAll(const TypeInfo& type) {
    return Attempt("load from", name_, [&] { return LoadAll(type); });
}

AssetRef<Object> Bundle::TryLoadFirstNamed(std::string_view name, const TypeInfo& type) {
    NameIndex& index = firstByName_[&type];
    if (index.built) {
        const auto found = index.first.find(name);
        // A complete index answers a miss without loading anything.
        if (found == index.first.end()) {
            return nullptr;
        }
        // The index holds weak references under the names of build time, so an asset that is gone
        // or renamed leads to a rebuild.
        if (found->second && found->second->Name() == name) {
            return found->second;
        }
    }
    // First asked, or what was found is gone: the assets are loaded again, as a load of all would.
    return Attempt("load from", name_, [&]() -> AssetRef<Object> {
        // `built` is set again only after the loop, so a load that raises leaves the index to be
        // rebuilt by the next call.
        index = {};
        for (const AssetRef<Object>& asset : LoadAll(type)) {
            if (asset) {
                // Keeps the first asset of a name and ignores later ones.
                index.first.try_emplace(asset->Name(), asset.Weak());
            }
        }
        index.built = true;
        const auto found = index.first.find(name);
        return found != index.first.end() ? AssetRef<Object>(found->second) : nullptr;
    });
}

std::shared_ptr<Bundle::Loading> Bundle::LoadAsync(std::string name, const TypeInfo& type) {
    // Held weakly, so a waiting load does not keep the bundle open; if it has gone, the result is
    // null. `type` is held by reference and must outlive the work.
    return InNextFrame([weak = weak_from_this(), name = std::move(name), &type] {
        const std::shared_ptr<Bundle> bundle = weak.lock();
        return bundle ? bundle->TryLoad(name, type) : nullptr;
    });
}

std::shared_ptr<Bundle::LoadingAll> Bundle::LoadAllAsync(const TypeInfo& type) {
    return InNextFrame([weak = weak_from_this(), &type] {
        const std::shared_ptr<Bundle> bundle = weak.lock();
        return bundle ? bundle->TryLoadAll(type) : std::vector<AssetRef<Object>>();
    });
}

std::shared_ptr<Bundle::Loading> Bundle::LoadFirstNamedAsync(std::string name, const TypeInfo& type) {
    return InNextFrame([weak = weak_from_this(), name = std::move(name), &type] {
        const std::shared_ptr<Bundle> bundle = weak.lock();
        return bundle ? bundle->TryLoadFirstNamed(name, type) : nullptr;
    });
}

std::string Bundle::ReadBytes(const std::string& path, const AssetImporter& /*importer*/) {
    return archive_.Read(path);
}

AssetRef<Object> Bundle::ResolveForeign(std::string_view library, std::string_view name,
                                        const TypeInfo& type) {
    // A reference that names this bundle itself needs no finder.
    if (library == name_) {
        return Resolve(name, type);
    }
    if (const std::shared_ptr<Bundle> other = finder_ ? finder_(library) : nullptr) {
        return other->Resolve(name, type);
    }
    // A bundle that cannot be found costs only this reference, which becomes null; nothing is
    // raised.
    EngineLog::Warning(Format("The bundle {0:q} refers to {1:q}, whose bundle is not open.", name_,
                              Format("{0}:{1}", library, name)));
    return nullptr;
}

} // namespace Engine
