import QtQuick
import Wayfinch

// Screen class name -> its drawing. Navigators speak in class names.
// One catalog serves every tab stack.
QtObject {
    id: catalog

    readonly property Component newsView: Component { NewsView {} }
    readonly property Component nearMeView: Component { NearMeView {} }
    readonly property Component searchView: Component { SearchView {} }
    readonly property Component searchResult: Component { SearchResult {} }
    readonly property Component shoppingCartView: Component { ShoppingCartView {} }
    readonly property Component moreView: Component { MoreView {} }

    function component(screen: string): Component {
        switch (screen) {
        case "NewsView": return catalog.newsView;
        case "NearMeView": return catalog.nearMeView;
        case "SearchView": return catalog.searchView;
        case "SearchResult": return catalog.searchResult;
        case "ShoppingCartView": return catalog.shoppingCartView;
        case "MoreView": return catalog.moreView;
        }
        console.warn("No drawing for screen", screen);
        return null;
    }
}
