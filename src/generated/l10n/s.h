#pragma once

#include "generated/l10n/app_locale.h"

#include <QString>

namespace kestrio {

// The user-interface texts in the current locale. Each accessor answers the
// current catalogue's text for its key, or its English text where no catalogue
// answers. An object is made per load; the accessors read the process-wide
// current locale, not a locale of their own.
class S
{
public:
    // Installs the locale's catalogue, makes its name the current locale and
    // tells LocaleNotifier. Completes at once.
    static S load(const AppLocale& locale);
    // The same for a locale name ("de_AT", "sr_Cyrl").
    static S load(const QString& localeName);

    // The notice after products entered the cart, for their number.
    static QString toast_amountProductAddedToCart(qint64 count);

    // The declarations run in byte order of their keys, where capital letters sort before the
    // underscore, so cart_customerData_* comes before cart_customer_reference_label; putting a new
    // key at its byte-order position keeps the list in that sequence.
    static QString api_error_authorization_missing();
    static QString api_error_forbidden();
    static QString api_error_invalid_input();
    static QString api_error_network();
    static QString api_error_not_found();
    static QString api_error_server();
    static QString api_error_unknown();
    static QString api_general_task_error_update_filling_status();
    static QString app_exit_on_double_back_message();
    static QString bottom_bar_cart_tab_title();
    static QString bottom_bar_order_history_tab_title();
    static QString bottom_bar_scan_tab_title();
    static QString bottom_bar_stock_management_tab_title();
    static QString cart_confirm_back_button();
    static QString cart_confirm_confirmReorder_button();
    // The demo-mode wording is a key of its own, and the accessor takes no mode flag, so the
    // caller decides whether to show this text or the plain button text above it.
    static QString cart_confirm_confirmReorder_button_demo_mode();
    static QString cart_confirm_confirmReorder_question();
    // Reorder and request confirmations have parallel sets of keys for the button, its demo-mode
    // variant and the question, and the sending steps have matching progress and success texts;
    // each has its own accessor, so changing one side's entry leaves the other side as it was.
    static QString cart_confirm_confirmRequest_button();
    static QString cart_confirm_confirmRequest_button_demo_mode();
    static QString cart_confirm_confirmRequest_question();
    static QString cart_confirm_customerData_customerNumber_label();
    static QString cart_confirm_customerData_email_label();
    static QString cart_confirm_customerData_header();
    static QString cart_confirm_deliveryAddress_header();
    static QString cart_confirm_deliveryDate_label();
    static QString cart_confirm_options_comments_label();
    static QString cart_confirm_options_header();
    static QString cart_confirm_page_header();
    static QString cart_confirm_sendingOrder_progress_message();
    static QString cart_confirm_sendingOrder_success_message();
    static QString cart_confirm_sendingOrder_success_title();
    static QString cart_confirm_sendingRequest_progress_message();
    static QString cart_confirm_sendingRequest_success_message();
    static QString cart_confirm_sendingRequest_success_title();
    // Title, message, retry and cancel are four separate calls, so a dialog built from them can
    // mix two languages if a load runs between those calls; fetching all four together avoids
    // that.
    static QString cart_confirm_sending_error_cancel_button();
    static QString cart_confirm_sending_error_message();
    static QString cart_confirm_sending_error_retry_button();
    static QString cart_confirm_sending_error_title();
    static QString cart_confirm_sending_success_ok_button();
    // These are separate keys from the cart_confirm_customerData_* texts above, so a catalogue may
    // word the cart page and its confirmation page differently.
    static QString cart_customerData_customerNumber_label();
    static QString cart_customerData_email_label();
    static QString cart_customerData_header();
    static QString cart_customer_reference_label();
    static QString cart_deliveryAddress_header();
    static QString cart_deliveryAddress_pleaseSelect_hint();
    static QString cart_deliveryDate_button();
    static QString cart_emptiesReturned_bundles_label();
    static QString cart_emptiesReturned_cylinders_label();
    static QString cart_emptiesReturned_header();
    static QString cart_emptiesReturned_pallets_label();
    static QString cart_labline_comment_hint();
    static QString cart_message_reorder_title();
    static QString cart_message_request_title();
    static QString cart_options_comments_label();
    static QString cart_options_header();
    static QString cart_page_header();
    static QString cart_remove_button();
    static QString cart_reorder_button();
    static QString cart_reorder_not_allowed_role_missing_label();
    static QString cart_request_button();
    static QString cart_switch_left_reorder();
    static QString cart_switch_right_request();
    static QString contact_not_found();
    static QString couldNotDownloadPdf();
    static QString display_switch_card_view();
    static QString display_switch_list_view();
    static QString filter_button();
    static QString link_about_ostrel();
    static QString link_contact();
    static QString link_data_policy();
    static QString link_legal_informations();
    static QString login_bottom_text();
    static QString login_costumer_number_hint_text();
    static QString login_costumer_number_label();
    static QString login_email_hint_text();
    static QString login_email_label();
    static QString login_forgot_password();
    static QString login_header();
    static QString login_password_hint_text();
    static QString login_password_label();
    static QString login_sign_in();
    static QString multi_select_default_toggle_all_title();
    static QString order_by_name_label();
    static QString order_by_order_label();
    static QString order_history_list_header_cylinder();
    static QString order_history_order_card_reorder();
    static QString order_history_order_card_request();
    static QString order_history_order_header_details();
    static QString order_history_order_header_reorder_all();
    static QString order_history_order_header_request_all();
    static QString order_history_order_name();
    static QString order_history_page_header();
    static QString order_history_product_request_button();
    static QString order_history_product_request_hint_text();
    static QString order_history_product_request_title();
    static QString order_history_ship_to_party_filter_dialog_button();
    static QString order_history_ship_to_party_filter_dialog_header();
    static QString product_amount_dialog_cancel_btn();
    // None of the amount dialog texts takes a number; unlike the cart toast, which receives its
    // count as an argument, any entered value has to be shown apart from these strings.
    static QString product_amount_dialog_enter_number_hint();
    static QString product_amount_dialog_ok_btn();
    static QString product_amount_dialog_title();
    static QString product_barcodeNumber_label();
    static QString product_calibrationCertificate_button();
    static QString product_carrierGas_label();
    static QString product_certificateOfAnalysis_button();
    static QString product_customerOrderNumber_label();
    static QString product_cylinderStatus_label();
    static QString product_cylinderValve_label();
    static QString product_cylinderVolume_label();
    static QString product_deliveryDate_label();
    static QString product_deliveryNoteNumber_label();
    static QString product_expiryDate_label();
    static QString product_getNewCylinder_label();
    static QString product_getNew_reorder_button();
    static QString product_getNew_request_button();
    static QString product_mixtureName_label();
    static QString product_orderNumber_label();
    static QString product_pdf_open_error();
    static QString product_productDataSheet_button();
    static QString product_productInformation_page_header();
    static QString product_productInformation_subHeader();
    static QString product_productionDate_label();
    static QString product_remark_label();
    static QString product_safetyDataSheet_button();
    static QString product_shipToParty_label();
    static QString scan_page_clear_btn();
    static QString scan_page_enter_barcode_hint();
    static QString scan_page_enter_or_button_text();
    static QString scan_page_header();
    static QString scan_page_no_previous_scans_message();
    static QString scan_page_previous_scans_title();
    static QString search_hint();
    static QString settings_customer_information();
    static QString settings_customer_name_label();
    static QString settings_customer_number_label();
    // The label and the on and off texts are three separate accessors, and none of them takes the
    // current mode, so the caller picks on or off from its own state.
    static QString settings_demo_mode_label();
    static QString settings_demo_mode_off();
    static QString settings_demo_mode_on();
    static QString settings_edit_filters();
    static QString settings_email_label();
    static QString settings_filter_label();
    static QString settings_header();
    static QString settings_logout();
    static QString settings_ship_to_party_filter_dialog_button();
    static QString settings_ship_to_party_filter_dialog_header();
    static QString settings_switch_customer();
    static QString side_bar_feature_description_barcode_scan_text();
    static QString side_bar_feature_description_barcode_scan_title();
    static QString side_bar_feature_description_order_history_text();
    static QString side_bar_feature_description_order_history_title();
    static QString side_bar_feature_description_stock_management_text();
    static QString side_bar_feature_description_stock_management_title();
    static QString sort_tool_bar_sort_by();
    // Each cylinder state has its own key and there is no accessor that takes a state, so the
    // caller maps a state to the matching text.
    static QString stock_management_cylinder_empty_label();
    static QString stock_management_cylinder_full_label();
    static QString stock_management_cylinder_in_use_label();
    static QString stock_management_order_card_details();
    static QString stock_management_order_card_reorder();
    static QString stock_management_order_card_request();
    static QString stock_management_order_card_total();
    static QString stock_management_page_header();
    // The ship-to-party filter dialog has separate button and header keys under the order-history,
    // settings and stock-management prefixes, so each screen's version can be worded differently
    // in a catalogue.
    static QString stock_management_ship_to_party_filter_dialog_button();
    static QString stock_management_ship_to_party_filter_dialog_header();
};

} // namespace kestrio
