/*
 * Joins a RepoProduct with its cached documentation and display dates into one immutable Data
 * block, and derives statuses and a log text from it. datesOf either makes dates for the item's
 * own row or reuses, through the caller's DateCache, a DisplayDates that covers the whole answer.
 * Data keeps that DisplayDates alive so its four date pointers stay valid. kept() turns
 * documentation without any document into null, both when joining and in joinedWith, so
 * placeholders behave like no entry.
 */
#include "repo/model/full_product.h"

#include "platform/text/optional_text.h"

#include <QStringList>

namespace kestrio {

namespace {

// An answer of a few items (an item made anew after a status change) gets
// the dates of its one row.
constexpr qsizetype kSharedDatesFrom = 16;

// True when any of the eight name or URL fields is set; materialNumber, SG_UNIQUE and date are not
// looked at, so a placeholder counts as having no document.
bool hasDocument(const ProductDocumentation &documentation)
{
    return documentation.certificateOfAnalysisName || documentation.certificateOfAnalysisUrl
           || documentation.safetyDataSheetName || documentation.safetyDataSheetUrl
           || documentation.calibrationCertificateName || documentation.calibrationCertificateUrl
           || documentation.productDataSheetName || documentation.productDataSheetUrl;
}

// The documentation as an item keeps it: one without any document is none,
// so that a placeholder of the cache joins like no entry at all.
std::shared_ptr<const ProductDocumentation> kept(std::shared_ptr<const ProductDocumentation> documentation)
{
    if (documentation && !hasDocument(*documentation))
        documentation.reset();
    return documentation;
}

std::shared_ptr<const DisplayDates> datesOf(const RepoProduct &product, FullProduct::DateCache *cache)
{
    const DeliveryElements &columns = product.elements();
    // Without a cache, or for answers under 16 rows, the item gets a DisplayDates of its own row
    // only; a 3-row answer, for example, never enters the cache.
    if (!cache || columns.size() < kSharedDatesFrom)
        return std::make_shared<const DisplayDates>(columns, product.row());
    // A linear search; coversAll matches only a whole-answer DisplayDates made over the same
    // columns.
    for (const std::shared_ptr<const DisplayDates> &dates : std::as_const(*cache)) {
        if (dates->coversAll(columns))
            return dates;
    }
    // Prepending puts the newest answer first, so the following items of that answer find it on
    // the first step of the loop.
    cache->prepend(std::make_shared<const DisplayDates>(columns));
    return cache->first();
}

} // namespace

const std::shared_ptr<const FullProduct::Data> &FullProduct::emptyData()
{
    static const QString emptyText;
    // One shared empty item for default-constructed FullProducts: its date pointers aim at static
    // empty values, so the accessors read something valid without any dates object.
    static const auto data = std::make_shared<const Data>(
        Data{RepoProduct(), nullptr, nullptr, &emptyText, &none(), &none(), &none()});
    return data;
}

const std::optional<QString> &FullProduct::none()
{
    static const std::optional<QString> value;
    return value;
}

FullProduct::FullProduct()
    : d(emptyData())
{
}

FullProduct
FullProduct::fromRepoProductAndProductDocumentation(const RepoProduct &product,
                                                    std::shared_ptr<const ProductDocumentation> documentation,
                                                    DateCache *dateCache)
{
    using Field = DisplayDates::Field;
    std::shared_ptr<const DisplayDates> dates = datesOf(product, dateCache);
    const qsizetype row = product.row();
    // The delivery date is dereferenced because that field always holds a text. The pointers point
    // into dates, and moving the shared pointer into Data keeps that object, and so the pointers,
    // valid for the item's life.
    const QString *deliveryDate = &*dates->text<Field::deliveryDate>(row);
    const std::optional<QString> *expirationDate = &dates->text<Field::expirationDate>(row);
    const std::optional<QString> *productionDate = &dates->text<Field::productionDate>(row);
    const std::optional<QString> *orderDate = &dates->text<Field::orderDate>(row);
    FullProduct full;
    full.d = std::make_shared<const Data>(Data{product, std::move(dates), kept(std::move(documentation)),
                                               deliveryDate, expirationDate, productionDate, orderDate});
    return full;
}

FullProduct
FullProduct::fromRepoProductAndProductDocumentation(const RepoProduct &product,
                                                    const std::optional<ProductDocumentation> &documentation)
{
    // Makes a new documentation block on each call, so an item joined this way shares its
    // documentation with no cache entry.
    return fromRepoProductAndProductDocumentation(
        product, documentation ? std::make_shared<const ProductDocumentation>(*documentation) : nullptr);
}

QString FullProduct::fixDateString(const QString &date)
{
    if (date.size() != 8)
        return date;
    return QStringView(date).mid(6, 2) % u'-' % QStringView(date).mid(4, 2) % u'\u200B' % u'-'
           % QStringView(date).left(4);
}

std::optional<QString> FullProduct::fixOptionalDateString(const std::optional<QString> &date)
{
    if (!date)
        return std::nullopt;
    return fixDateString(*date);
}

bool FullProduct::joinedWith(const std::shared_ptr<const ProductDocumentation> &documentation) const
{
    // Compares pointers, not contents: this is true only for the very same documentation block, or
    // when both sides hold no document.
    return d->documentation == kept(documentation);
}

FillingStatus FullProduct::getFillingStatus() const
{
    return fillingStatusFromString(cylinderFillingStatus());
}

std::optional<InUseStatus> FullProduct::getInUseStatus(QString *error) const
{
    return inUseStatusFromString(cylinderInUseStatus(), error);
}

BottleStatus FullProduct::getBottleStatus() const
{
    // Reads both raw status texts; which of them wins is decided by
    // bottleStatusFromStringsOrFilling.
    return bottleStatusFromStringsOrFilling(cylinderFillingStatus(), cylinderInUseStatus());
}

QString FullProduct::toString() const
{
    QStringList parts;
    // Room for every delivery field plus the nine entries added below.
    parts.reserve(qsizetype(ostrel_api::delivery_table::kFieldCount) + 9);
// Expanded by OSTREL_DELIVERY_FIELDS once per delivery field, appending "name: text" through this
// class's accessor of that name, so the dates show as display texts, not as received.
#define KESTRIO_FULL_PRODUCT_TEXT(name, key, kind, place, values)                                            \
    parts.append(QStringLiteral(#name ": ") % fieldText(name()));
    OSTREL_DELIVERY_FIELDS(KESTRIO_FULL_PRODUCT_TEXT)
#undef KESTRIO_FULL_PRODUCT_TEXT
    // The documents and the made identity go in before the last field, the remark.
    const QStringList added{
        u"certificateOfAnalysisName: " % optionalText(certificateOfAnalysisName()),
        u"certificateOfAnalysisUrl: " % optionalText(certificateOfAnalysisUrl()),
        u"safetyDataSheetName: " % optionalText(safetyDataSheetName()),
        u"safetyDataSheetUrl: " % optionalText(safetyDataSheetUrl()),
        u"calibrationCertificateName: " % optionalText(calibrationCertificateName()),
        u"calibrationCertificateUrl: " % optionalText(calibrationCertificateUrl()),
        u"productDataSheetName: " % optionalText(productDataSheetName()),
        u"productDataSheetUrl: " % optionalText(productDataSheetUrl()),
        u"uniqueOrderID: " % uniqueOrderID(),
    };
    // Each insert goes before the current last entry, the remark, so the nine keep their order and
    // the remark stays last; this needs the macro to have added at least one field.
    for (const QString &part : added)
        parts.insert(parts.size() - 1, part);
    return u"FullProduct{" % parts.join(QStringLiteral(", ")) % u'}';
}

} // namespace kestrio
