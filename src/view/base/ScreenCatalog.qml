import QtQuick
import Wayfinch

// Screen class name -> its drawing. Navigators speak in class names.
// One catalog serves every tab stack.
QtObject {
    id: catalog

    readonly property Component newsView: Component { NewsView {} }
    readonly property Component nearMeView: Component { NearMeView {} }
    readonly property Component searchView: Component { SearchView {} }
    readonly property Component shoppingCartView: Component { ShoppingCartView {} }
    readonly property Component moreView: Component { MoreView {} }
    readonly property Component searchResult: Component { SearchResult {} }
    readonly property Component searchDetailView: Component { SearchDetailView {} }
    readonly property Component bookingStep2View: Component { BookingStep2View {} }
    readonly property Component bookingView: Component { BookingView {} }
    readonly property Component bookingStep3View: Component { BookingStep3View {} }
    readonly property Component bookingFormView: Component { BookingFormView {} }
    readonly property Component paymentView: Component { PaymentView {} }
    readonly property Component confirmationView: Component { ConfirmationView {} }

    function component(screen: string): Component {
        switch (screen) {
        case "NewsView": return catalog.newsView;
        case "NearMeView": return catalog.nearMeView;
        case "SearchView": return catalog.searchView;
        case "ShoppingCartView": return catalog.shoppingCartView;
        case "MoreView": return catalog.moreView;
        case "SearchResult": return catalog.searchResult;
        case "SearchDetailView": return catalog.searchDetailView;
        case "BookingStep2View": return catalog.bookingStep2View;
        case "BookingView": return catalog.bookingView;
        case "BookingStep3View": return catalog.bookingStep3View;
        case "BookingFormView": return catalog.bookingFormView;
        case "PaymentView": return catalog.paymentView;
        case "ConfirmationView": return catalog.confirmationView;
        }
        console.warn("No drawing for screen", screen);
        return null;
    }
}
