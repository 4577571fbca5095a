/*
 * Registers the id struct, the entity interface and the member markers with a module, so that
 * reflection and JSON code can find them by name.
 */
#include "app/configdb/db_types.hpp"

#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_marks.hpp"
#include "foundation/json/generic_id_converter.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace app {

void RegisterDbTypes(runtime::ModuleBuilder& module) {
    // The converter attribute belongs to the type itself, so ids need no entry in a serializer's
    // converter list.
    module.Struct<DbEntityId>("App.ConfigDb.DbEntityId")
        .Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::GenericIdConverter<DbEntityId>>())
        .Field("_id", &DbEntityId::_id);
    module.Interface<IDbEntity>("App.ConfigDb.IDbEntity");
    // The member markers, so that a lookup by marker name finds them.
    module.Class<DataMember>("App.ConfigDb.DataMember");
    module.Class<JsonRequired>("App.ConfigDb.JsonRequired");
    // Of the markers here, only this one registers a field.
    module.Class<JsonProperty>("App.ConfigDb.JsonProperty").Field("Name", &JsonProperty::Name);
    module.Class<ForeignKey>("App.ConfigDb.ForeignKey");
    module.Class<Calculated>("App.ConfigDb.Calculated");
}

} // namespace app
