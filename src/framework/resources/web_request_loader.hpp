// Loads "http..." addresses: downloads the bytes and makes a resource of them with the data creator
// registered for the requested type. Web loads are never synchronous.
#pragma once

#include "engine/web/web_transport.hpp"
#include "framework/resources/resource_loader.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <typeindex>

namespace framework {

class IResourceDataCreator {
public:
    virtual ~IResourceDataCreator() = default;
    virtual Resource Create(std::span<const std::uint8_t> bytes) = 0;
    virtual void Destroy(const Resource& resource) = 0;
};

/// Text decoded from the bytes as UTF-8 (`engine::TextContent`).
class StringDataCreator final : public IResourceDataCreator {
public:
    Resource Create(std::span<const std::uint8_t> bytes) override;
    void Destroy(const Resource&) override {}
};

/// An image decoded from the bytes (`engine::ImageContent`); bytes that are not an image fail the
/// request with the decoder's message.
class TextureDataCreator final : public IResourceDataCreator {
public:
    Resource Create(std::span<const std::uint8_t> bytes) override;
    void Destroy(const Resource& resource) override;
};

class WebRequestLoader final : public BaseLoader {
public:
    explicit WebRequestLoader(std::optional<WebRequestSettings> settings = std::nullopt,
                              std::shared_ptr<engine::IWebTransport> transport = nullptr);

    std::string Name() const override { return "WebRequest"; }
    BundleManifest& Manifest() override;
    bool Supports(std::string_view uri) const override { return uri.substr(0, 4) == "http"; }

    /// A second creator for one type is `ResourceSystemException`.
    void RegisterResourceCreator(const ResourceType& type, std::shared_ptr<IResourceDataCreator> creator);
    template <typename T>
    void RegisterResourceCreator(std::shared_ptr<IResourceDataCreator> creator) {
        RegisterResourceCreator(ResourceTypeOf<T>(), std::move(creator));
    }

protected:
    void ValidateInputData(const std::string& uri, const ResourceType& type) override;
    Resource InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                          const ResourceType& type) override;
    void InnerDestroyResource(const std::string& uri, const Resource& resource) override;
    std::shared_ptr<BaseWorker> CreateWorker(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type,
                                             bool isSilentDownloadingAllowed) override;
    Resource GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) override;

private:
    std::optional<WebRequestSettings> _settings;
    std::shared_ptr<engine::IWebTransport> _transport;
    std::map<std::type_index, std::shared_ptr<IResourceDataCreator>> _creators;
};

} // namespace framework
