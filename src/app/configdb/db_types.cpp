#include "app/configdb/db_types.hpp"

#include "app/configdb/db_collection.hpp"
#include "foundation/json/generic_id_converter.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace app {

void RegisterDbTypes(runtime::ModuleBuilder& module) {
    module.Struct<DbEntityId>("App.ConfigDb.DbEntityId")
        .Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::GenericIdConverter<DbEntityId>>())
        .Field("_id", &DbEntityId::_id);
    module.Interface<IDbEntity>("App.ConfigDb.IDbEntity");
}

} // namespace app
