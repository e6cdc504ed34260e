/*
 * Serves the app's user-interface texts for the current locale. S::load turns a locale name into
 * its canonical form, loads that locale's messages, makes it current and signals LocaleNotifier,
 * then returns a fresh S. The text getters pass a fixed key and an English text to the platform
 * message lookup at each call and keep no copy, so a getter called after load reflects the new
 * locale. The one plural getter, toast_amountProductAddedToCart, asks the platform for a
 * translated plural first and falls back to English plural cases chosen for the count.
 */
#include "generated/l10n/s.h"

#include "generated/intl/intl.h"
#include "generated/intl/message_lookup_platform.h"
#include "generated/intl/messages_all.h"
#include "generated/intl/plural_cases.h"
#include "generated/l10n/locale_notifier.h"

namespace kestrio {

namespace {

// Takes the key first, as every getter below writes it, and hands both strings on with the English
// text first, the order MessageLookupPlatform::lookupMessage takes them in.
QString lookup(const QString& key, const QString& englishText)
{
    // Adds nothing of its own: whatever the platform gives back is returned unchanged.
    return MessageLookupPlatform::lookupMessage(englishText, key);
}

} // namespace

// Uses only the locale's name, so two AppLocale values with the same name load the same texts.
S S::load(const AppLocale& locale)
{
    return load(locale.name());
}

// S holds no state of its own here; the locale lives in Intl, so after this call any S, old or
// new, gives texts for the new locale.
S S::load(const QString& localeName)
{
    // Canonicalized first so that loading, the current locale and later lookups all use one
    // spelling of the name, not the caller's raw form.
    const QString name = Intl::canonicalizedLocale(localeName);
    // Messages are loaded before the locale is made current, so by the time it is current its
    // messages have been loaded.
    initializeMessages(name);
    // Made current whatever the answer: a refused name gives the English texts.
    Intl::setCurrentLocale(name);
    // Signalled last, after the locale is current, so directly connected listeners that re-read
    // texts in their slot get the new language; signalling earlier would hand them the old texts.
    Q_EMIT LocaleNotifier::instance().localeChanged();
    // Returns an empty S; the texts come from the global lookup, not from this value.
    return S();
}

// Only getter with a count; the count decides which plural form is used, both in the translated
// lookup and in the English fallback.
QString S::toast_amountProductAddedToCart(qint64 count)
{
    // A present value is returned as is, so a translation wins over the English cases.
    if (const auto text = MessageLookupPlatform::lookupPlural(QStringLiteral("toast_amountProductAddedToCart"), count))
        return *text;
    // Fallback: the English plural cases pick a form for the count by the current locale's rules,
    // so count 1 and count 5 can land in different cases, and count 0 takes whatever case those
    // rules assign it.
    return PluralCases::englishProductsAddedToCart().select(count, Intl::currentLocale());
}

// No getter here caches its result; calling it again after S::load gives the text for the new
// locale, while a string kept from earlier stays in the old one.
QString S::api_error_authorization_missing()
{
    return lookup(QStringLiteral("api_error_authorization_missing"), QStringLiteral("Authorization missing."));
}

QString S::api_error_forbidden()
{
    return lookup(QStringLiteral("api_error_forbidden"), QStringLiteral("Task Forbidden."));
}

QString S::api_error_invalid_input()
{
    return lookup(QStringLiteral("api_error_invalid_input"), QStringLiteral("Invalid credentials."));
}

// Takes no argument, so the same text stands for every network failure; no error detail is added
// here.
QString S::api_error_network()
{
    return lookup(QStringLiteral("api_error_network"), QStringLiteral("Network error. Check your internet connection."));
}

QString S::api_error_not_found()
{
    return lookup(QStringLiteral("api_error_not_found"), QStringLiteral("Not found."));
}

// Like the other api_error getters, a fixed text with no status code or server message folded in.
QString S::api_error_server()
{
    return lookup(QStringLiteral("api_error_server"), QStringLiteral("Server error."));
}

QString S::api_error_unknown()
{
    return lookup(QStringLiteral("api_error_unknown"), QStringLiteral("Unexpected Error."));
}

QString S::api_general_task_error_update_filling_status()
{
    return lookup(QStringLiteral("api_general_task_error_update_filling_status"), QStringLiteral("Could not change filling status."));
}

// Plain sentence with no placeholder; any count of back presses or timing lives with the caller.
QString S::app_exit_on_double_back_message()
{
    return lookup(QStringLiteral("app_exit_on_double_back_message"), QStringLiteral("Press back again to exit"));
}

// Shares the English text Cart with cart_confirm_page_header and cart_page_header; the three keys
// stay apart so a translation can word the tab and the pages differently.
QString S::bottom_bar_cart_tab_title()
{
    return lookup(QStringLiteral("bottom_bar_cart_tab_title"), QStringLiteral("Cart"));
}

QString S::bottom_bar_order_history_tab_title()
{
    return lookup(QStringLiteral("bottom_bar_order_history_tab_title"), QStringLiteral("Order history"));
}

QString S::bottom_bar_scan_tab_title()
{
    return lookup(QStringLiteral("bottom_bar_scan_tab_title"), QStringLiteral("Scan"));
}

QString S::bottom_bar_stock_management_tab_title()
{
    return lookup(QStringLiteral("bottom_bar_stock_management_tab_title"), QStringLiteral("Stock Management"));
}

// The cart_confirm button texts are written in capitals; nothing here changes case, so a
// translation shows in whatever case it was written.
QString S::cart_confirm_back_button()
{
    return lookup(QStringLiteral("cart_confirm_back_button"), QStringLiteral("BACK"));
}

QString S::cart_confirm_confirmReorder_button()
{
    return lookup(QStringLiteral("cart_confirm_confirmReorder_button"), QStringLiteral("CONFIRM REORDER"));
}

// Demo-mode counterpart of cart_confirm_confirmReorder_button; this getter takes no flag, so the
// caller picks which of the two to show.
QString S::cart_confirm_confirmReorder_button_demo_mode()
{
    return lookup(QStringLiteral("cart_confirm_confirmReorder_button_demo_mode"), QStringLiteral("REORDER NOT ALLOWED IN DEMO MODE"));
}

QString S::cart_confirm_confirmReorder_question()
{
    return lookup(QStringLiteral("cart_confirm_confirmReorder_question"), QStringLiteral("Do you want to reorder the following products?"));
}

QString S::cart_confirm_confirmRequest_button()
{
    return lookup(QStringLiteral("cart_confirm_confirmRequest_button"), QStringLiteral("CONFIRM REQUEST"));
}

// Same pairing for requests: the caller chooses between this and
// cart_confirm_confirmRequest_button by demo mode.
QString S::cart_confirm_confirmRequest_button_demo_mode()
{
    return lookup(QStringLiteral("cart_confirm_confirmRequest_button_demo_mode"), QStringLiteral("REQUEST NOT ALLOWED IN DEMO MODE"));
}

QString S::cart_confirm_confirmRequest_question()
{
    return lookup(QStringLiteral("cart_confirm_confirmRequest_question"), QStringLiteral("Do you want to request the following products?"));
}

// Customer Number also appears under cart_customerData_customerNumber_label,
// login_costumer_number_label and settings_customer_number_label; each page keeps its own key.
QString S::cart_confirm_customerData_customerNumber_label()
{
    return lookup(QStringLiteral("cart_confirm_customerData_customerNumber_label"), QStringLiteral("Customer Number"));
}

// English text is lower-case e-mail here and in cart_customerData_email_label, while
// login_email_label and settings_email_label write it otherwise; this code returns each as
// written.
QString S::cart_confirm_customerData_email_label()
{
    return lookup(QStringLiteral("cart_confirm_customerData_email_label"), QStringLiteral("e-mail"));
}

QString S::cart_confirm_customerData_header()
{
    return lookup(QStringLiteral("cart_confirm_customerData_header"), QStringLiteral("Customer Data"));
}

QString S::cart_confirm_deliveryAddress_header()
{
    return lookup(QStringLiteral("cart_confirm_deliveryAddress_header"), QStringLiteral("Delivery Address"));
}

QString S::cart_confirm_deliveryDate_label()
{
    return lookup(QStringLiteral("cart_confirm_deliveryDate_label"), QStringLiteral("Delivery Date"));
}

QString S::cart_confirm_options_comments_label()
{
    return lookup(QStringLiteral("cart_confirm_options_comments_label"), QStringLiteral("Comments"));
}

QString S::cart_confirm_options_header()
{
    return lookup(QStringLiteral("cart_confirm_options_header"), QStringLiteral("Options"));
}

QString S::cart_confirm_page_header()
{
    return lookup(QStringLiteral("cart_confirm_page_header"), QStringLiteral("Cart"));
}

// Progress, success message and success title come in an Order set and a Request set; no getter
// chooses between them, the caller does.
QString S::cart_confirm_sendingOrder_progress_message()
{
    return lookup(QStringLiteral("cart_confirm_sendingOrder_progress_message"), QStringLiteral("Sending Order..."));
}

QString S::cart_confirm_sendingOrder_success_message()
{
    return lookup(QStringLiteral("cart_confirm_sendingOrder_success_message"), QStringLiteral("ORDER CONFIRMED"));
}

// The Order set's title reads REORDER, the same English text as cart_reorder_button and
// cart_message_reorder_title under other keys.
QString S::cart_confirm_sendingOrder_success_title()
{
    return lookup(QStringLiteral("cart_confirm_sendingOrder_success_title"), QStringLiteral("REORDER"));
}

QString S::cart_confirm_sendingRequest_progress_message()
{
    return lookup(QStringLiteral("cart_confirm_sendingRequest_progress_message"), QStringLiteral("Sending Request..."));
}

QString S::cart_confirm_sendingRequest_success_message()
{
    return lookup(QStringLiteral("cart_confirm_sendingRequest_success_message"), QStringLiteral("REQUEST CONFIRMED"));
}

QString S::cart_confirm_sendingRequest_success_title()
{
    return lookup(QStringLiteral("cart_confirm_sendingRequest_success_title"), QStringLiteral("REQUEST"));
}

// The sending error texts form a group of four: title, message, retry and cancel.
QString S::cart_confirm_sending_error_cancel_button()
{
    return lookup(QStringLiteral("cart_confirm_sending_error_cancel_button"), QStringLiteral("CANCEL"));
}

QString S::cart_confirm_sending_error_message()
{
    return lookup(QStringLiteral("cart_confirm_sending_error_message"), QStringLiteral("UNABLE TO PROCESS ORDER"));
}

QString S::cart_confirm_sending_error_retry_button()
{
    return lookup(QStringLiteral("cart_confirm_sending_error_retry_button"), QStringLiteral("RETRY"));
}

QString S::cart_confirm_sending_error_title()
{
    return lookup(QStringLiteral("cart_confirm_sending_error_title"), QStringLiteral("ERROR"));
}

QString S::cart_confirm_sending_success_ok_button()
{
    return lookup(QStringLiteral("cart_confirm_sending_success_ok_button"), QStringLiteral("OK"));
}

// Same key tail as cart_confirm_customerData_customerNumber_label without the confirm part; both
// lead to the same English text.
QString S::cart_customerData_customerNumber_label()
{
    return lookup(QStringLiteral("cart_customerData_customerNumber_label"), QStringLiteral("Customer Number"));
}

QString S::cart_customerData_email_label()
{
    return lookup(QStringLiteral("cart_customerData_email_label"), QStringLiteral("e-mail"));
}

QString S::cart_customerData_header()
{
    return lookup(QStringLiteral("cart_customerData_header"), QStringLiteral("Customer Data"));
}

QString S::cart_customer_reference_label()
{
    return lookup(QStringLiteral("cart_customer_reference_label"), QStringLiteral("Customer Order Number"));
}

QString S::cart_deliveryAddress_header()
{
    return lookup(QStringLiteral("cart_deliveryAddress_header"), QStringLiteral("Delivery Address"));
}

QString S::cart_deliveryAddress_pleaseSelect_hint()
{
    return lookup(QStringLiteral("cart_deliveryAddress_pleaseSelect_hint"), QStringLiteral("Please select a delivery address"));
}

QString S::cart_deliveryDate_button()
{
    return lookup(QStringLiteral("cart_deliveryDate_button"), QStringLiteral("DELIVERY DATE"));
}

// Bundles, cylinders and pallets are three labels under the emptiesReturned header, each its own
// key.
QString S::cart_emptiesReturned_bundles_label()
{
    return lookup(QStringLiteral("cart_emptiesReturned_bundles_label"), QStringLiteral("Bundles"));
}

QString S::cart_emptiesReturned_cylinders_label()
{
    return lookup(QStringLiteral("cart_emptiesReturned_cylinders_label"), QStringLiteral("Cylinders"));
}

QString S::cart_emptiesReturned_header()
{
    return lookup(QStringLiteral("cart_emptiesReturned_header"), QStringLiteral("Available for pickup"));
}

QString S::cart_emptiesReturned_pallets_label()
{
    return lookup(QStringLiteral("cart_emptiesReturned_pallets_label"), QStringLiteral("Pallets"));
}

QString S::cart_labline_comment_hint()
{
    return lookup(QStringLiteral("cart_labline_comment_hint"), QStringLiteral("Additional info"));
}

QString S::cart_message_reorder_title()
{
    return lookup(QStringLiteral("cart_message_reorder_title"), QStringLiteral("REORDER"));
}

QString S::cart_message_request_title()
{
    return lookup(QStringLiteral("cart_message_request_title"), QStringLiteral("REQUEST"));
}

// The cart page and the cart_confirm page repeat Options and Comments under separate keys, so
// their translations can differ.
QString S::cart_options_comments_label()
{
    return lookup(QStringLiteral("cart_options_comments_label"), QStringLiteral("Comments"));
}

QString S::cart_options_header()
{
    return lookup(QStringLiteral("cart_options_header"), QStringLiteral("Options"));
}

QString S::cart_page_header()
{
    return lookup(QStringLiteral("cart_page_header"), QStringLiteral("Cart"));
}

QString S::cart_remove_button()
{
    return lookup(QStringLiteral("cart_remove_button"), QStringLiteral("REMOVE"));
}

QString S::cart_reorder_button()
{
    return lookup(QStringLiteral("cart_reorder_button"), QStringLiteral("REORDER"));
}

// A full sentence, unlike the short labels around it; it carries no role names, which the caller
// would have to add.
QString S::cart_reorder_not_allowed_role_missing_label()
{
    return lookup(QStringLiteral("cart_reorder_not_allowed_role_missing_label"), QStringLiteral("You do not have yet the roles to place an order"));
}

QString S::cart_request_button()
{
    return lookup(QStringLiteral("cart_request_button"), QStringLiteral("REQUEST"));
}

// The two sides of one switch read REORDER and REQUEST; left and right are part of the keys, not
// of the texts.
QString S::cart_switch_left_reorder()
{
    return lookup(QStringLiteral("cart_switch_left_reorder"), QStringLiteral("REORDER"));
}

QString S::cart_switch_right_request()
{
    return lookup(QStringLiteral("cart_switch_right_request"), QStringLiteral("REQUEST"));
}

QString S::contact_not_found()
{
    return lookup(QStringLiteral("contact_not_found"), QStringLiteral("Contact not found"));
}

// The English text has a newline followed by a space, so its second line begins with one space.
QString S::couldNotDownloadPdf()
{
    return lookup(QStringLiteral("couldNotDownloadPdf"), QStringLiteral("Could not download pdf.\n Please check your internet connection."));
}

// CARD and LIST label the two views of a display switch; as separate keys, either can be
// translated alone.
QString S::display_switch_card_view()
{
    return lookup(QStringLiteral("display_switch_card_view"), QStringLiteral("CARD"));
}

QString S::display_switch_list_view()
{
    return lookup(QStringLiteral("display_switch_list_view"), QStringLiteral("LIST"));
}

// FILTER is a key of its own, apart from the three Apply buttons and the dialog headers further
// down.
QString S::filter_button()
{
    return lookup(QStringLiteral("filter_button"), QStringLiteral("FILTER"));
}

QString S::link_about_ostrel()
{
    return lookup(QStringLiteral("link_about_ostrel"), QStringLiteral("About Ostrel"));
}

QString S::link_contact()
{
    return lookup(QStringLiteral("link_contact"), QStringLiteral("Contact"));
}

QString S::link_data_policy()
{
    return lookup(QStringLiteral("link_data_policy"), QStringLiteral("Data Policy"));
}

QString S::link_legal_informations()
{
    return lookup(QStringLiteral("link_legal_informations"), QStringLiteral("Legal Informations"));
}

QString S::login_bottom_text()
{
    return lookup(QStringLiteral("login_bottom_text"), QStringLiteral("Please login to use our application"));
}

// The hint is a sample number, not an instruction; a translation can replace it with another
// sample or text.
QString S::login_costumer_number_hint_text()
{
    return lookup(QStringLiteral("login_costumer_number_hint_text"), QStringLiteral("0123456789"));
}

QString S::login_costumer_number_label()
{
    return lookup(QStringLiteral("login_costumer_number_label"), QStringLiteral("Customer Number"));
}

// Another sample-value hint, an address form; like the number above it is only shown text.
QString S::login_email_hint_text()
{
    return lookup(QStringLiteral("login_email_hint_text"), QStringLiteral("name@company.com"));
}

QString S::login_email_label()
{
    return lookup(QStringLiteral("login_email_label"), QStringLiteral("E-mail"));
}

QString S::login_forgot_password()
{
    return lookup(QStringLiteral("login_forgot_password"), QStringLiteral("Forgot Password..."));
}

QString S::login_header()
{
    return lookup(QStringLiteral("login_header"), QStringLiteral("Welcome"));
}

// The fallback is a fixed run of one repeated escaped character, so its length says nothing about
// any real password.
QString S::login_password_hint_text()
{
    return lookup(QStringLiteral("login_password_hint_text"), QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"));
}

QString S::login_password_label()
{
    return lookup(QStringLiteral("login_password_label"), QStringLiteral("Password"));
}

// Sign In is in title case, unlike the capitals of the cart buttons; the getter returns it
// unchanged.
QString S::login_sign_in()
{
    return lookup(QStringLiteral("login_sign_in"), QStringLiteral("Sign In"));
}

QString S::multi_select_default_toggle_all_title()
{
    return lookup(QStringLiteral("multi_select_default_toggle_all_title"), QStringLiteral("All"));
}

// Sort by name is labelled PRODUCT in English and sort by order ORDER; both go with
// sort_tool_bar_sort_by further down.
QString S::order_by_name_label()
{
    return lookup(QStringLiteral("order_by_name_label"), QStringLiteral("PRODUCT"));
}

QString S::order_by_order_label()
{
    return lookup(QStringLiteral("order_by_order_label"), QStringLiteral("ORDER"));
}

QString S::order_history_list_header_cylinder()
{
    return lookup(QStringLiteral("order_history_list_header_cylinder"), QStringLiteral("CYLINDER"));
}

// Card texts repeat REORDER and REQUEST under order_history keys, distinct from the
// stock_management card ones.
QString S::order_history_order_card_reorder()
{
    return lookup(QStringLiteral("order_history_order_card_reorder"), QStringLiteral("REORDER"));
}

QString S::order_history_order_card_request()
{
    return lookup(QStringLiteral("order_history_order_card_request"), QStringLiteral("REQUEST"));
}

QString S::order_history_order_header_details()
{
    return lookup(QStringLiteral("order_history_order_header_details"), QStringLiteral("DETAILS"));
}

QString S::order_history_order_header_reorder_all()
{
    return lookup(QStringLiteral("order_history_order_header_reorder_all"), QStringLiteral("REORDER ALL"));
}

QString S::order_history_order_header_request_all()
{
    return lookup(QStringLiteral("order_history_order_header_request_all"), QStringLiteral("REQUEST ALL"));
}

QString S::order_history_order_name()
{
    return lookup(QStringLiteral("order_history_order_name"), QStringLiteral("Order"));
}

QString S::order_history_page_header()
{
    return lookup(QStringLiteral("order_history_page_header"), QStringLiteral("Order History"));
}

// Button, hint and title of the product request share the order_history_product_request prefix and
// belong together.
QString S::order_history_product_request_button()
{
    return lookup(QStringLiteral("order_history_product_request_button"), QStringLiteral("REQUEST"));
}

QString S::order_history_product_request_hint_text()
{
    return lookup(QStringLiteral("order_history_product_request_hint_text"), QStringLiteral("Please describe your need"));
}

QString S::order_history_product_request_title()
{
    return lookup(QStringLiteral("order_history_product_request_title"), QStringLiteral("Product Request"));
}

// Apply appears here, under settings_ and under stock_management_; each dialog keeps its own key,
// so one translation cannot change the others.
QString S::order_history_ship_to_party_filter_dialog_button()
{
    return lookup(QStringLiteral("order_history_ship_to_party_filter_dialog_button"), QStringLiteral("Apply"));
}

// Header of the order filter dialog; stock management has Filter Stocks and settings Edit Filters
// for theirs.
QString S::order_history_ship_to_party_filter_dialog_header()
{
    return lookup(QStringLiteral("order_history_ship_to_party_filter_dialog_header"), QStringLiteral("Filter Orders"));
}

QString S::product_amount_dialog_cancel_btn()
{
    return lookup(QStringLiteral("product_amount_dialog_cancel_btn"), QStringLiteral("Cancel"));
}

QString S::product_amount_dialog_enter_number_hint()
{
    return lookup(QStringLiteral("product_amount_dialog_enter_number_hint"), QStringLiteral("Order amount"));
}

QString S::product_amount_dialog_ok_btn()
{
    return lookup(QStringLiteral("product_amount_dialog_ok_btn"), QStringLiteral("OK"));
}

QString S::product_amount_dialog_title()
{
    return lookup(QStringLiteral("product_amount_dialog_title"), QStringLiteral("Please enter a number"));
}

QString S::product_barcodeNumber_label()
{
    return lookup(QStringLiteral("product_barcodeNumber_label"), QStringLiteral("Barcode Number"));
}

// The four document buttons (calibration certificate, certificate of analysis, product data sheet,
// safety data sheet) each keep their own key.
QString S::product_calibrationCertificate_button()
{
    return lookup(QStringLiteral("product_calibrationCertificate_button"), QStringLiteral("Calibration Certificate"));
}

QString S::product_carrierGas_label()
{
    return lookup(QStringLiteral("product_carrierGas_label"), QStringLiteral("Carrier Gas"));
}

QString S::product_certificateOfAnalysis_button()
{
    return lookup(QStringLiteral("product_certificateOfAnalysis_button"), QStringLiteral("Certificate of Analysis"));
}

QString S::product_customerOrderNumber_label()
{
    return lookup(QStringLiteral("product_customerOrderNumber_label"), QStringLiteral("Customer Order Number"));
}

QString S::product_cylinderStatus_label()
{
    return lookup(QStringLiteral("product_cylinderStatus_label"), QStringLiteral("Cylinder Status"));
}

QString S::product_cylinderValve_label()
{
    return lookup(QStringLiteral("product_cylinderValve_label"), QStringLiteral("Cylinder Valve"));
}

QString S::product_cylinderVolume_label()
{
    return lookup(QStringLiteral("product_cylinderVolume_label"), QStringLiteral("Cylinder Volume"));
}

// Delivery Date here duplicates cart_confirm_deliveryDate_label; cart_deliveryDate_button is the
// capitals form.
QString S::product_deliveryDate_label()
{
    return lookup(QStringLiteral("product_deliveryDate_label"), QStringLiteral("Delivery Date"));
}

QString S::product_deliveryNoteNumber_label()
{
    return lookup(QStringLiteral("product_deliveryNoteNumber_label"), QStringLiteral("Delivery Note Number"));
}

QString S::product_expiryDate_label()
{
    return lookup(QStringLiteral("product_expiryDate_label"), QStringLiteral("Expiry Date"));
}

// Label for the get-new action; its REORDER and REQUEST buttons follow as their own keys.
QString S::product_getNewCylinder_label()
{
    return lookup(QStringLiteral("product_getNewCylinder_label"), QStringLiteral("Get new cylinder"));
}

QString S::product_getNew_reorder_button()
{
    return lookup(QStringLiteral("product_getNew_reorder_button"), QStringLiteral("REORDER"));
}

QString S::product_getNew_request_button()
{
    return lookup(QStringLiteral("product_getNew_request_button"), QStringLiteral("REQUEST"));
}

QString S::product_mixtureName_label()
{
    return lookup(QStringLiteral("product_mixtureName_label"), QStringLiteral("Mixture name"));
}

QString S::product_orderNumber_label()
{
    return lookup(QStringLiteral("product_orderNumber_label"), QStringLiteral("Order Number"));
}

// Distinct from couldNotDownloadPdf: this one has no line break and names no cause.
QString S::product_pdf_open_error()
{
    return lookup(QStringLiteral("product_pdf_open_error"), QStringLiteral("Unable to open PDF."));
}

QString S::product_productDataSheet_button()
{
    return lookup(QStringLiteral("product_productDataSheet_button"), QStringLiteral("Product Data Sheet"));
}

// Page header and sub-header both read Product Information in English, each under its own key.
QString S::product_productInformation_page_header()
{
    return lookup(QStringLiteral("product_productInformation_page_header"), QStringLiteral("Product Information"));
}

QString S::product_productInformation_subHeader()
{
    return lookup(QStringLiteral("product_productInformation_subHeader"), QStringLiteral("Product Information"));
}

QString S::product_productionDate_label()
{
    return lookup(QStringLiteral("product_productionDate_label"), QStringLiteral("Production Date"));
}

QString S::product_remark_label()
{
    return lookup(QStringLiteral("product_remark_label"), QStringLiteral("Remark"));
}

QString S::product_safetyDataSheet_button()
{
    return lookup(QStringLiteral("product_safetyDataSheet_button"), QStringLiteral("Safety Data Sheet"));
}

// English text says customer delivery point while the key says shipToParty, the same key part the
// ship_to_party filter dialog keys use.
QString S::product_shipToParty_label()
{
    return lookup(QStringLiteral("product_shipToParty_label"), QStringLiteral("Customer delivery point"));
}

QString S::scan_page_clear_btn()
{
    return lookup(QStringLiteral("scan_page_clear_btn"), QStringLiteral("CLEAR"));
}

QString S::scan_page_enter_barcode_hint()
{
    return lookup(QStringLiteral("scan_page_enter_barcode_hint"), QStringLiteral("ENTER BARCODE"));
}

QString S::scan_page_enter_or_button_text()
{
    return lookup(QStringLiteral("scan_page_enter_or_button_text"), QStringLiteral("OR"));
}

QString S::scan_page_header()
{
    return lookup(QStringLiteral("scan_page_header"), QStringLiteral("Barcode Scan"));
}

QString S::scan_page_no_previous_scans_message()
{
    return lookup(QStringLiteral("scan_page_no_previous_scans_message"), QStringLiteral("No previous scans..."));
}

QString S::scan_page_previous_scans_title()
{
    return lookup(QStringLiteral("scan_page_previous_scans_title"), QStringLiteral("PREVIOUS SCANS"));
}

QString S::search_hint()
{
    return lookup(QStringLiteral("search_hint"), QStringLiteral("Search..."));
}

QString S::settings_customer_information()
{
    return lookup(QStringLiteral("settings_customer_information"), QStringLiteral("Customer Information"));
}

QString S::settings_customer_name_label()
{
    return lookup(QStringLiteral("settings_customer_name_label"), QStringLiteral("Customer Name"));
}

QString S::settings_customer_number_label()
{
    return lookup(QStringLiteral("settings_customer_number_label"), QStringLiteral("Customer Number"));
}

QString S::settings_demo_mode_label()
{
    return lookup(QStringLiteral("settings_demo_mode_label"), QStringLiteral("Demo Mode"));
}

// OFF and ON are two keys with no flag argument, so the caller must pick the one matching the demo
// mode.
QString S::settings_demo_mode_off()
{
    return lookup(QStringLiteral("settings_demo_mode_off"), QStringLiteral("OFF"));
}

QString S::settings_demo_mode_on()
{
    return lookup(QStringLiteral("settings_demo_mode_on"), QStringLiteral("ON"));
}

// Edit Filters is also the English text of settings_ship_to_party_filter_dialog_header; the keys
// stay separate.
QString S::settings_edit_filters()
{
    return lookup(QStringLiteral("settings_edit_filters"), QStringLiteral("Edit Filters"));
}

QString S::settings_email_label()
{
    return lookup(QStringLiteral("settings_email_label"), QStringLiteral("E-Mail"));
}

QString S::settings_filter_label()
{
    return lookup(QStringLiteral("settings_filter_label"), QStringLiteral("Filter"));
}

QString S::settings_header()
{
    return lookup(QStringLiteral("settings_header"), QStringLiteral("Settings"));
}

QString S::settings_logout()
{
    return lookup(QStringLiteral("settings_logout"), QStringLiteral("Logout"));
}

QString S::settings_ship_to_party_filter_dialog_button()
{
    return lookup(QStringLiteral("settings_ship_to_party_filter_dialog_button"), QStringLiteral("Apply"));
}

QString S::settings_ship_to_party_filter_dialog_header()
{
    return lookup(QStringLiteral("settings_ship_to_party_filter_dialog_header"), QStringLiteral("Edit Filters"));
}

QString S::settings_switch_customer()
{
    return lookup(QStringLiteral("settings_switch_customer"), QStringLiteral("Switch Customer"));
}

// The English text holds two newlines, leaving a blank line between its parts; the order history
// and stock management texts repeat it word for word.
QString S::side_bar_feature_description_barcode_scan_text()
{
    return lookup(QStringLiteral("side_bar_feature_description_barcode_scan_text"), QStringLiteral("Presentation text for the feature.\n\n(needs to be added)"));
}

// Titles for the three side-bar descriptions match the page headers in English but have their own
// keys.
QString S::side_bar_feature_description_barcode_scan_title()
{
    return lookup(QStringLiteral("side_bar_feature_description_barcode_scan_title"), QStringLiteral("Barcode Scan"));
}

QString S::side_bar_feature_description_order_history_text()
{
    return lookup(QStringLiteral("side_bar_feature_description_order_history_text"), QStringLiteral("Presentation text for the feature.\n\n(needs to be added)"));
}

QString S::side_bar_feature_description_order_history_title()
{
    return lookup(QStringLiteral("side_bar_feature_description_order_history_title"), QStringLiteral("Order History"));
}

QString S::side_bar_feature_description_stock_management_text()
{
    return lookup(QStringLiteral("side_bar_feature_description_stock_management_text"), QStringLiteral("Presentation text for the feature.\n\n(needs to be added)"));
}

QString S::side_bar_feature_description_stock_management_title()
{
    return lookup(QStringLiteral("side_bar_feature_description_stock_management_title"), QStringLiteral("Stock Management"));
}

// The text ends with its own colon, so a caller placing a sort choice after it need not add one.
QString S::sort_tool_bar_sort_by()
{
    return lookup(QStringLiteral("sort_tool_bar_sort_by"), QStringLiteral("SORT BY:"));
}

// Empty, Full and in use are the cylinder states; in use is lower case in English and is returned
// as is.
QString S::stock_management_cylinder_empty_label()
{
    return lookup(QStringLiteral("stock_management_cylinder_empty_label"), QStringLiteral("Empty"));
}

QString S::stock_management_cylinder_full_label()
{
    return lookup(QStringLiteral("stock_management_cylinder_full_label"), QStringLiteral("Full"));
}

QString S::stock_management_cylinder_in_use_label()
{
    return lookup(QStringLiteral("stock_management_cylinder_in_use_label"), QStringLiteral("in use"));
}

// DETAILS matches order_history_order_header_details; stock and history cards keep separate keys
// throughout.
QString S::stock_management_order_card_details()
{
    return lookup(QStringLiteral("stock_management_order_card_details"), QStringLiteral("DETAILS"));
}

QString S::stock_management_order_card_reorder()
{
    return lookup(QStringLiteral("stock_management_order_card_reorder"), QStringLiteral("REORDER"));
}

QString S::stock_management_order_card_request()
{
    return lookup(QStringLiteral("stock_management_order_card_request"), QStringLiteral("REQUEST"));
}

QString S::stock_management_order_card_total()
{
    return lookup(QStringLiteral("stock_management_order_card_total"), QStringLiteral("TOTAL"));
}

QString S::stock_management_page_header()
{
    return lookup(QStringLiteral("stock_management_page_header"), QStringLiteral("Stock Management"));
}

QString S::stock_management_ship_to_party_filter_dialog_button()
{
    return lookup(QStringLiteral("stock_management_ship_to_party_filter_dialog_button"), QStringLiteral("Apply"));
}

// Filter Stocks is this dialog's header, the counterpart of Filter Orders in order history.
QString S::stock_management_ship_to_party_filter_dialog_header()
{
    return lookup(QStringLiteral("stock_management_ship_to_party_filter_dialog_header"), QStringLiteral("Filter Stocks"));
}

} // namespace kestrio
